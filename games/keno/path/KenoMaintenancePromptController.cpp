/*
 * Fills the keno maintenance prompt with localised text and closes it on its one button. Setup has
 * two stages: once the prefab is loaded the content is fetched, scaled and given its texts, and
 * once the play-in animation is over the button starts to listen. Closing and disposing share
 * RemoveListeners, which can run more than once.
 */
#include "games/keno/path/KenoMaintenancePromptController.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/StringContextualizer.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/path/KenoMaintenancePromptContent.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Lotto::Data::CopyConstants;

KenoMaintenancePromptController::KenoMaintenancePromptController()
    : AbstractPromptController(Lotto::Data::UIConstants::LAYER_UGUI_PROMPT, PREFAB, {LIBRARY}) {}

void KenoMaintenancePromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<KenoMaintenancePromptContent>();
    const auto& c = *m_Content;
    c.Visuals->SetLocalScale(Lotto::AspectRatioUtil::GetFullScale());
    ContentVisuals = c.Visuals;
    // When the content's transform is no RectTransform, ScreenHeight keeps the value it had.
    if (auto rect = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Content->transform()))
        ScreenHeight = rect->rect().height;
    const auto& locale = Lotto::AppContent::Instance()->LocaleManager;
    // Without a locale manager the key itself serves as the text, so the labels are still filled.
    auto copy = [&locale](const char* key) { return locale ? locale->GetCopy(key) : std::string(key); };
    c.PlayLottoBtnLbl->SetText(copy(CopyConstants::CP_KENO_MAINTENANCE_PLAY_KENO_BTN));
    // The message names the game the player can enjoy meanwhile: the copy's own text for the
    // placeholder when it has one, else the lotto game's name (keno is the one that is down).
    std::string gameType = copy(CopyConstants::CP_KENO_MAINTENANCE_GAME_TYPE);
    // A copy equal to its own key counts as missing. If the lookup gives back the game type key
    // unchanged, the lotto game type is looked up instead; any other text is used as it is.
    if (gameType == CopyConstants::CP_KENO_MAINTENANCE_GAME_TYPE)
        gameType = copy(CopyConstants::CP_KENO_MAINTENANCE_LOTTO_GAME_TYPE);
    // The same constant serves twice, as the copy key above and here as the name of the
    // placeholder in the message.
    const Tarsil::Util::StringContextualizer::LookupTable fill{
        {CopyConstants::CP_KENO_MAINTENANCE_GAME_TYPE, gameType}};
    c.MessageLabel->SetText(Tarsil::Util::StringContextualizer::ParseVars(
        copy(CopyConstants::CP_KENO_MAINTENANCE_MESSAGE), fill));
}

void KenoMaintenancePromptController::InitAfterPlayInComplete() {
    AbstractPromptController::InitAfterPlayInComplete();
    // Listening starts only now, so a click during the play-in does nothing.
    m_Content->PlayLottoBtn->OnClick.Add(this, &KenoMaintenancePromptController::HandlePlayClick);
}

void KenoMaintenancePromptController::HandlePlayClick() {
    // The listener goes first, so a second click while the prompt closes cannot start another
    // close.
    RemoveListeners();
    ClearSelf();
}

void KenoMaintenancePromptController::RemoveListeners() {
    if (m_Content && m_Content->PlayLottoBtn)
        m_Content->PlayLottoBtn->OnClick.Remove(this, &KenoMaintenancePromptController::HandlePlayClick);
}

void KenoMaintenancePromptController::DisposeSelf() {
    // Needs m_Content, so it comes before the reset. The checks inside cover a prompt disposed
    // before its prefab loaded.
    RemoveListeners();
    m_Content.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Keno
