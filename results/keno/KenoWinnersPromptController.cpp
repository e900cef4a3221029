/*
 * Fetches the latest keno winners while the prompt loads and lists them one row each, with a
 * chevron that shows while there is more to scroll to. PreloadContentHook puts the fetch at the
 * end of the preload sequence, HandleWinnersFetched stores its reply in m_Winners, and
 * InitAfterPrefabLoadComplete turns that into texts, sizes and rows. Input is wired later, once
 * the play-in has finished, and m_Listening records whether it is. Closing and disposal both go
 * through RemoveListeners, which needs m_Content still set.
 */
#include "results/keno/KenoWinnersPromptController.h"

#include "assets/management/AssetManager.h"
#include "assets/services/MediatorConstants.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/command/SequentialCommand.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/commands/GetKenoRecentWinnersCommand.h"
#include "games/keno/records/KenoRecentWinnerVO.h"
#include "results/keno/KenoPreDrawNotice.h"
#include "results/keno/KenoWinnersElement.h"
#include "results/keno/KenoWinnersPromptContent.h"
#include "results/keno/KenoWinnersPromptInitData.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/UIConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::UI {

using Data::CopyConstants;

namespace {
constexpr char TRACK_OPEN[] = "KENO_WINNERS";
// Rows 1 and 2 of every four carry a background.
bool RowHasBackground(size_t index) {
    // The index is zero-based: 0 and 1 give true, 2 and 3 give false, and 4 starts again with
    // true.
    return index % 4 < 2;
}
}  // namespace

KenoWinnersPromptController::KenoWinnersPromptController(std::shared_ptr<KenoWinnersPromptInitData> initData)
    : AbstractPromptController(Data::UIConstants::LAYER_UGUI_PROMPT, LAYOUT, {LIBRARY}),
      m_InitData(std::move(initData)) {}

void KenoWinnersPromptController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preload,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>&) {
    // Index 0 puts the loader ahead of whatever the sequence already holds, while the fetch goes
    // to its end. PlayIn takes the loader away again.
    preload->InsertCommand(0, Command::ShowLoaderCommand::ForLoadOf(SharedAs<KenoWinnersPromptController>()));
    m_GetKenoRecentWinnersCommand = Make<Keno::Command::GetKenoRecentWinnersCommand>();
    // Subscribed before the command joins the sequence, so the handler is in place whenever the
    // command runs.
    m_GetKenoRecentWinnersCommand->OnComplete().Add(this, &KenoWinnersPromptController::HandleWinnersFetched);
    preload->AppendCommand(m_GetKenoRecentWinnersCommand);
}

void KenoWinnersPromptController::HandleWinnersFetched() {
    // The member is empty once DisposeSelf has moved the command out, so a late completion changes
    // nothing.
    if (!m_GetKenoRecentWinnersCommand) return;
    m_GetKenoRecentWinnersCommand->OnComplete().Remove(this,
                                                       &KenoWinnersPromptController::HandleWinnersFetched);
    // A reply without winners (keno maintenance among them) lists nobody.
    m_Winners = m_GetKenoRecentWinnersCommand->Winners.value_or(
        std::vector<std::shared_ptr<Data::KenoRecentWinnerVO>>{});
}

// Rows are built here and nowhere else, so the fetch has to be complete by now. A reply stored
// later would fill m_Winners without adding a row.
void KenoWinnersPromptController::InitAfterPrefabLoadComplete() {
    AbstractPromptController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<KenoWinnersPromptContent>();
    const auto& c = *m_Content;
    const auto& locale = AppContent::Instance()->LocaleManager;
    // Without a locale manager the key itself becomes the text.
    const auto copy = [&locale](const char* key) { return locale ? locale->GetCopy(key) : std::string(key); };
    c.WinnersHeaderLbl->SetText(copy(CopyConstants::CP_KENO_WINNER_HEADER));
    c.WinnersSubheaderLbl->SetText(copy(CopyConstants::CP_KENO_WINNER_SUBHEADER));
    c.WinnersDisclaimerLbl->SetText(copy(CopyConstants::CP_KENO_WINNER_BODY));

    ContentVisuals = c.Visuals;
    if (auto own = std::dynamic_pointer_cast<Engine::UI::RectTransform>(m_Content->transform()))
        ScreenHeight = own->sizeDelta().y;

    c.Visuals->SetLocalScale(AspectRatioUtil::GetFullScale());
    const float h = AspectRatioUtil::GetScaledScreenHeight(FULL_HEIGHT_MAX, FULL_HEIGHT_MIN);
    // The height alone changes here. The list then takes the same width and height, so that it and
    // its viewport keep matching size deltas.
    c.ScrollViewPort->SetSizeDelta({c.ScrollViewPort->sizeDelta().x, h});
    if (auto list = std::dynamic_pointer_cast<Engine::UI::RectTransform>(c.ScrollRect->transform()))
        list->SetSizeDelta({c.ScrollViewPort->sizeDelta().x, h});

    m_Rows.clear();
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    for (size_t i = 0; i < m_Winners.size(); ++i) {
        auto row = assets->CreateUnmanagedComponent<KenoWinnersElement>(ELEMENT_LAYOUT);
        // A layout that fails once is not tried again for the remaining winners. The rows made so
        // far stay, and the steps after the loop still run.
        if (!row) {
            Engine::Log::Error("[KenoWinnersPromptController] - no winner row layout");
            break;
        }
        row->SceneObject()->SetActive(true);
        row->Init(c.KenoWinnersContainer, m_Winners[i], RowHasBackground(i));
        m_Rows.push_back(row);
    }
    // The rows come from ELEMENT_LAYOUT, so the sample row inside the prompt's own layout would be
    // an extra entry if left active.
    c.KenoWinnersElementCopy->SceneObject()->SetActive(false);
    if (const auto& tracking = AppContent::Instance()->TrackingManager) tracking->TrackEvent(TRACK_OPEN);
}

void KenoWinnersPromptController::PlayIn() {
    AppContent::Instance()->HideViewLottoLoader();
    AbstractPromptController::PlayIn();
}

void KenoWinnersPromptController::InitAfterPlayInComplete() {
    AbstractPromptController::InitAfterPlayInComplete();
    // A second pass would add the listeners twice and overwrite m_ScrollToken, leaving the first
    // scroll listener without a token to remove it by.
    if (!m_Content || m_Listening) return;
    m_Listening = true;
    m_Content->CloseButton->OnClick.Add(this, &KenoWinnersPromptController::HandleCloseButton);
    m_ScrollToken = m_Content->ScrollRect->onValueChanged.Add(this, [this] { HandleScroll(); });
    // No scroll event has arrived yet, so the chevron is set for the opening position by hand.
    HandleScroll();
}

void KenoWinnersPromptController::HandleScroll() {
    if (!m_Content) return;
    const auto& chevron = m_Content->Chevron;
    // The position runs from 1 at the top to 0 at the bottom: 0.3 gives a target of 1, and 0 gives
    // a target of 0.
    const float target = m_Content->ScrollRect->verticalNormalizedPosition() > 0 ? 1.0f : 0.0f;
    if (chevron->alpha() == target) return;
    // The running fade ends first, or two fades would pull the alpha towards different targets.
    Engine::Tweening::Tweens::Kill(chevron);
    Engine::Tweening::Fade(chevron, target, CHEVRON_FADE_SECONDS);
}

void KenoWinnersPromptController::HandleCloseButton() {
    // Detached before the close is requested, so a second tap cannot request it again.
    RemoveListeners();
    ClearSelf();
}

bool KenoWinnersPromptController::ReceiveMessage(const std::string& message,
                                                 const Mediator::MessageData& data) {
    if (message != Data::MediatorConstants::NOTIFY_KENO_PRE_LIVE_DRAW_READY)
        return AbstractPromptController::ReceiveMessage(message, data);
    KenoPreDrawNotice::Send(*this, data, Engine::Bound(this, [this] { ClearSelf(); }));
    return true;
}

void KenoWinnersPromptController::RemoveListeners() {
    // HandleCloseButton and the later DisposeSelf both come through here; the flag turns the
    // second call into a no-op.
    if (!m_Listening || !m_Content) return;
    m_Listening = false;
    m_Content->CloseButton->OnClick.Remove(this, &KenoWinnersPromptController::HandleCloseButton);
    m_Content->ScrollRect->onValueChanged.Remove(m_ScrollToken);
    m_ScrollToken = 0;
}

void KenoWinnersPromptController::DisposeSelf() {
    // Has to come before m_Content is reset, because the listeners are removed through it.
    RemoveListeners();
    if (m_Content && m_Content->Chevron) Engine::Tweening::Tweens::Kill(m_Content->Chevron);
    // The move empties the member before the command is disposed, so a completion raised from
    // Dispose would find nothing to read.
    if (auto fetch = std::move(m_GetKenoRecentWinnersCommand)) {
        fetch->OnComplete().Remove(this, &KenoWinnersPromptController::HandleWinnersFetched);
        fetch->Dispose();
    }
    m_Winners.clear();
    m_Rows.clear();
    m_Content.reset();
    m_InitData.reset();
    AbstractPromptController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
