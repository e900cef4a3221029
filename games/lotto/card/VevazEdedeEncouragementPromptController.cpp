/*
 * Shows the encouragement prompt and leaves its outcome to a VevazEdedeEncouragement object that
 * it owns. Once the layout is loaded the texts and power number are filled in, and once the
 * play-in ends the button starts to listen. A click plays a sound, lets the encouragement continue
 * and then clears the prompt. Disposal lets go of the button, the layout and the encouragement
 * before the base class cleans up.
 */
#include "games/lotto/card/VevazEdedeEncouragementPromptController.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locale/LocaleManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/lotto/VevazEdedeEncouragement.h"
#include "games/lotto/card/LottoCardSounds.h"
#include "games/lotto/card/VevazEdedeEncouragementPromptContent.h"
#include "games/lotto/card/ViewLottoCardDSController.h"
#include "server/data/CopyConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Cards {

using Data::CopyConstants;

// The layout id names the prefab, so "Foo" loads "Foo.prefab"; the completion callback goes to the
// encouragement and is not kept here.
VevazEdedeEncouragementPromptController::VevazEdedeEncouragementPromptController(
    std::shared_ptr<LottoNumberManager> vevazEdedeNumberManager,
    std::shared_ptr<Data::LottoCardDSConfigVO> configVO, std::function<void()> onComplete,
    const std::string& layoutId)
    : AbstractPromptController(
          "UGUI PROMPT", layoutId + ".prefab",
          {"LibraryGenericErrorAssets", ViewLottoCardDSController::LIBRARY, LottoCardSounds::LIBRARY}),
      m_Encouragement(Make<VevazEdedeEncouragement>(std::move(vevazEdedeNumberManager), std::move(configVO),
                                                    std::move(onComplete))) {}

// Gives 0 once disposal has released the encouragement.
int32_t VevazEdedeEncouragementPromptController::VevazEdedeNumber() const {
    return m_Encouragement ? m_Encouragement->VevazEdedeNumber() : 0;
}

void VevazEdedeEncouragementPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<VevazEdedeEncouragementPromptContent>();
    const auto& c = m_Content;
    ContentVisuals = c->Visuals;
    // The layout's root must be a RectTransform, since its height is taken as the screen height.
    ScreenHeight = std::dynamic_pointer_cast<Engine::UI::RectTransform>(c->transform())->sizeDelta().y;
    const auto& locale = AppContent::Instance()->LocaleManager;
    // With no locale manager the copy key itself is shown as the text.
    const auto copy = [&](const char* key) { return locale ? locale->GetCopy(key) : std::string(key); };
    c->InfoLbl->SetText(copy(CopyConstants::CP_LOTTO_CARDS_TUTORIAL_MESSAGE));
    c->ContinueBtnLbl->SetText(copy(CopyConstants::CP_LOTTO_CARDS_TUTORIAL_BUTTON_OKAY));
    if (!m_Encouragement->ShowsPowerNumber()) {
        c->PowerNumberImage->sceneObject()->SetActive(false);
        // With the ball hidden, the logo moves to x 0 and keeps its own height.
        c->PowerNumberLogo->SetAnchoredPosition({0, c->PowerNumberLogo->anchoredPosition().y});
    } else {
        c->PowerNumberLbl->SetText(std::to_string(m_Encouragement->VevazEdedeNumber()));
    }
}

// Listening starts only after the play-in, so a click while the panel is still arriving does not
// continue.
void VevazEdedeEncouragementPromptController::InitAfterPlayInComplete() {
    AbstractPromptController::InitAfterPlayInComplete();
    if (m_Content)
        m_Content->ContinueBtn->OnClick.Add(this,
                                            &VevazEdedeEncouragementPromptController::HandleContinueClick);
}

void VevazEdedeEncouragementPromptController::HandleContinueClick() {
    LottoCardSounds::Play(CONTINUE_SOUND);
    // The listener goes before Continue runs, so another click cannot trigger it again.
    if (m_Content)
        m_Content->ContinueBtn->OnClick.Remove(this,
                                               &VevazEdedeEncouragementPromptController::HandleContinueClick);
    // Sets the marketing attribute, then runs the card's action, once.
    m_Encouragement->Continue();
    // Continue may lead to this prompt being disposed, in which case there is nothing left to
    // clear.
    if (!IsDisposed()) ClearSelf();
}

void VevazEdedeEncouragementPromptController::DisposeSelf() {
    // The content is null if disposal comes before the layout has loaded; removing the listener
    // again after a click is expected here.
    if (m_Content)
        m_Content->ContinueBtn->OnClick.Remove(this,
                                               &VevazEdedeEncouragementPromptController::HandleContinueClick);
    m_Content.reset();
    if (m_Encouragement) m_Encouragement->Dispose();
    m_Encouragement.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Cards
