/*
 * Runs the screen on which the player picks a mini path. Thumbnails are fetched during preload and
 * stored on the path elements, then one card is built per element, and PlayIn staggers their
 * arrival. A press passes through two stages: HandleCardPressed locks in the card at once, and
 * HandlePathClicked, part way through the spin, records the id and raises OnPathChosen after the
 * overlay has faded in. The flags m_CardPressed and m_ChoiceReported are never cleared here, so
 * one screen yields one choice. Leaving by the close button or by a draw message is only announced
 * through events; the listener does the actual exit.
 */
#include "games/keno/minipath/ViewMiniPathChoicesController.h"

#include <cmath>

#include <fmt/format.h>

#include "assets/caching/GetURLImageCommand.h"
#include "assets/management/AssetManager.h"
#include "assets/services/MediatorConstants.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"
#include "framework/data/Value.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "games/keno/card/ITutorialController.h"
#include "games/keno/card/KenoCardSupport.h"
#include "games/keno/clock/IKenoController.h"
#include "games/keno/minipath/MiniPathCard.h"
#include "games/keno/minipath/ViewMiniPathChoicesContent.h"
#include "games/keno/minipath/ViewMiniPathChoicesInitData.h"
#include "games/keno/path/KenoMiniPathSelectionVO.h"
#include "games/keno/records/KenoMiniPathElementVO.h"
#include "path/data/PathElementDataVO.h"
#include "rewards/util/AspectRatioUtil.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/data/UIConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

namespace T = Engine::Tweening;
using Engine::Tweening::Tweens;
using Lotto::Data::CopyConstants;
using Lotto::Data::GenericErrorDataVOExtensions;

namespace {
// Without a locale manager the key itself is returned, so the label shows the key instead of
// staying blank.
std::string Copy(const char* key) {
    const auto& locale = Lotto::AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : std::string(key);
}

void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The search resumes after the inserted text, so a replacement that contains the token is not
// expanded again. The token must not be empty, since an empty one matches at every position and
// the loop would not end.
void ReplaceAll(std::string& text, const std::string& token, const std::string& with) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
}
}  // namespace

ViewMiniPathChoicesController::ViewMiniPathChoicesController(
    std::shared_ptr<ViewMiniPathChoicesInitData> initData)
    : BaseLottoUGUIController(Lotto::Data::UIConstants::LAYER_UGUI_VIEW, LAYOUT, {LIBRARY}),
      m_InitData(std::move(initData)) {
    // Missing init data is replaced by an empty set, so later code can read m_InitData without a
    // check and the screen simply has no cards.
    if (!m_InitData)
        m_InitData = Make<ViewMiniPathChoicesInitData>(Make<Lotto::Data::PathElementDataVO>(), nullptr);
    m_PathElementData = m_InitData->PathElementData;
    m_TutorialController = m_InitData->TutorialController;
    m_MiniPathSelection = m_InitData->MiniPathSelection;
}

// The clock handed in with the init data wins over the application's. The result can be null, and
// callers test for that.
std::shared_ptr<IKenoController> ViewMiniPathChoicesController::Clock() const {
    return m_InitData && m_InitData->KenoController ? m_InitData->KenoController
                                                    : KenoCardSupport::AppClock();
}

void ViewMiniPathChoicesController::PreloadContentHook(
    const std::shared_ptr<Tarsil::Command::SequentialCommand>& preloadContentCommand,
    const std::shared_ptr<Tarsil::AssetManagement::LibraryHandle>& libraryHandle) {
    BaseLottoUGUIController::PreloadContentHook(preloadContentCommand, libraryHandle);
    if (!m_PathElementData) return;
    const auto& paths = m_PathElementData->MiniPaths();
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!paths[i]) continue;
        auto fetch = Make<Lotto::Command::GetURLImageCommand>(paths[i]->URL);
        // The index is the position in the full list, gaps included: for {A, null, B} the two
        // fetches carry 0 and 2, so each image returns to its own element.
        fetch->Index = static_cast<int32_t>(i);
        // The callback is stored in the fetch's own event. Capturing a shared pointer there would
        // make the fetch keep itself alive, hence the weak one.
        std::weak_ptr<Lotto::Command::GetURLImageCommand> weak = fetch;
        fetch->OnComplete().Add(this, [this, weak] {
            auto done = weak.lock();
            if (!done || !m_PathElementData) return;
            const auto& list = m_PathElementData->MiniPaths();
            const auto index = static_cast<size_t>(done->Index);
            // The list is read again on completion, so the index is checked against its present
            // size and the entry against null. MiniPathCard::Init later takes the thumbnail from
            // this Texture.
            if (index < list.size() && list[index]) list[index]->Texture = done->Image;
        });
        // m_ImageFetches keeps the commands, and DisposeSelf disposes of them.
        fetch->SetWillDisposeOnComplete(false);
        m_ImageFetches.push_back(fetch);
        preloadContentCommand->AppendCommand(fetch);
    }
}

void ViewMiniPathChoicesController::InitAfterPrefabLoadComplete() {
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewMiniPathChoicesContent>();
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create(UPDATE_HANDLE);
    // Ticks may come before the content is set or after it is gone; UpdateCountdown checks for
    // both.
    m_UpdateHandle->OnUpdate.Add(this, [this] { UpdateCountdown(); });
    if (!m_Content) return;
    const auto& c = *m_Content;
    const auto scale = Lotto::AspectRatioUtil::GetFullScale();
    for (const auto& area : {c.HeaderVisuals, c.FooterVisuals, c.Visuals})
        if (area) area->SetLocalScale(scale);
    if (c.Background) c.Background->SetColor(m_InitData->BackgroundColor);
    // Padded to two digits, so 3 reads "03".
    SetText(c.CardNumberLbl, fmt::format("{:02}", m_InitData->CardIndex));
    SetText(c.HeaderLbl, Copy(CopyConstants::CP_MINI_PATH_HEADER));
    SetText(c.SubHeaderLbl, Copy(CopyConstants::CP_MINI_PATH_SUBHEADER));
    SetText(c.TimeLeftLbl, Copy(CopyConstants::CP_MINI_PATH_TIME_LEFT_LBL));
    SetText(c.MinsLbl, Copy(CopyConstants::CP_MINI_PATH_MINS_LBL));
    SetText(c.SecsLbl, Copy(CopyConstants::CP_MINI_PATH_SECS_LBL));
    std::string footer = Copy(CopyConstants::CP_MINI_PATH_FOOTER);
    const auto clock = Clock();
    // The clock counts cards from zero and the text from one: index 2 gives "3", and no clock
    // gives "1".
    ReplaceAll(footer, "{0}", std::to_string((clock ? clock->CardIndex() : 0) + 1));
    SetText(c.FooterLbl, footer);
    if (c.BlackOverlay) {
        // Only the alpha changes. The overlay keeps its colour and starts out transparent, ready
        // for the fade in HandlePathClicked.
        auto color = c.BlackOverlay->color();
        color.a = 0;
        c.BlackOverlay->SetColor(color);
    }

    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    if (m_PathElementData)
        for (const auto& path : m_PathElementData->MiniPaths()) {
            if (!path) continue;
            auto card = assets->CreateUnmanagedComponent<MiniPathCard>(CARD_LAYOUT);
            // Every card uses the same layout, so a failure here ends the loop instead of being
            // logged once per path.
            if (!card) {
                Engine::Log::Error("[ViewMiniPathChoicesController] - no mini-path card layout");
                break;
            }
            card->SceneObject()->SetActive(true);
            card->Init(c.CardsContent, c.SelectedContent, path);
            SetText(card->PlayedLbl, Copy(CopyConstants::CP_MINI_PATH_PLAYED_LBL));
            SetText(card->PlayNowLbl, Copy(CopyConstants::CP_MINI_PATH_PLAY_NOW_LBL));
            // The handlers live in the card's own events, so a shared pointer in them would form a
            // cycle. m_MiniPathCards keeps the card alive while the raw pointer is in use.
            MiniPathCard* raw = card.get();
            card->OnCardPressed.Add(this, [this, raw] { HandleCardPressed(raw); });
            card->OnPathClicked.Add(this, [this, raw] { HandlePathClicked(raw); });
            m_MiniPathCards.push_back(card);
        }
    // The cards come from CARD_LAYOUT, so the template placed in the content is only hidden.
    if (c.MiniPathCardTemplate) c.MiniPathCardTemplate->SceneObject()->SetActive(false);
    Lotto::AppContent::Instance()->HideViewLottoLoader();
}

// Card i sets off i intervals after the first, and the sequence ends when the last flight does: n
// cards take (n - 1) * CARD_INTERVAL_SECONDS + 0.5 s. The last card is still turning then and does
// not take presses yet. With no cards there is nothing to wait for, so completion follows at once.
void ViewMiniPathChoicesController::PlayIn() {
    if (m_MiniPathCards.empty()) return PlayInComplete();
    auto sequence = Tweens::NewSequence();
    sequence->SetId(TWEEN_ID);
    for (size_t i = 0; i < m_MiniPathCards.size(); ++i)
        sequence->Insert(static_cast<float>(i) * CARD_INTERVAL_SECONDS, m_MiniPathCards[i]->PlayIn());
    sequence->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
}

void ViewMiniPathChoicesController::PlayInComplete() {
    BaseLottoUGUIController::PlayInComplete();
    // The base call may have led to disposal, after which the members below are already reset.
    if (IsDisposed()) return;
    if (m_TutorialController && m_Content && m_Content->CardsContent) {
        m_TutorialController->SetStepContentPosition(TUTORIAL_STEP, m_Content->CardsContent->position());
        m_TutorialController->ShowStep(TUTORIAL_STEP);
        // If the player does nothing, the tutorial step completes itself after TUTORIAL_SECONDS.
        // The stored id lets DisposeSelf cancel the call, and 0 means that none is pending.
        if (m_UpdateHandle)
            m_DelayedAutoCompleteTutorialStep =
                m_UpdateHandle->CallLaterSeconds(TUTORIAL_SECONDS, Engine::Bound(this, [this] {
                                                     m_DelayedAutoCompleteTutorialStep = 0;
                                                     if (m_TutorialController)
                                                         m_TutorialController->CompleteStep(TUTORIAL_STEP);
                                                 }));
    }
    // Early cards can take a press while later ones are still flying in. The close button then
    // stays unhooked.
    if (!m_CardPressed) HookClose();
}

void ViewMiniPathChoicesController::UpdateCountdown() {
    if (IsDisposed() || !m_Content || !m_Content->TimerLbl) return;
    const auto clock = Clock();
    if (!clock) return;
    // Rounded to whole milliseconds first, then split: 125.4 s becomes 125400, shown as "02:05".
    // Minutes wrap at 60, so 3725 s also reads "02:05". At -5 s the seconds part is negative and
    // the label keeps its last text.
    const auto milliseconds = static_cast<int64_t>(
        std::llround(static_cast<double>(clock->GetSecondsUntilNextDrawShutdown()) * 1000.0));
    const int64_t minutes = (milliseconds / 60000) % 60;
    const int64_t seconds = (milliseconds / 1000) % 60;
    if (minutes < 0 || seconds < 0) return;
    m_Content->TimerLbl->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
}

// Called from the card's OnCardPressed before its spin is built, so the lock is in place before
// any animation starts.
void ViewMiniPathChoicesController::HandleCardPressed(MiniPathCard* card) {
    if (m_CardPressed || !card) return;
    m_CardPressed = true;
    m_PressedCard = card;
    // The first press holds: no other card and no close button take presses after it.
    for (const auto& other : m_MiniPathCards)
        if (other.get() != card) other->UnhookButton();
    UnhookClose();
}

void ViewMiniPathChoicesController::HandlePathClicked(MiniPathCard* card) {
    // Only the card that HandleCardPressed recorded can report a choice, and only once.
    if (!card || card != m_PressedCard || m_ChoiceReported) return;
    m_ChoiceReported = true;
    UnhookClose();
    if (const auto& tracking = Lotto::AppContent::Instance()->TrackingManager) {
        auto parameters = Make<Common::Tracking::TrackingParams>();
        (*parameters)["Name"] = Tarsil::Data::Value(std::string("N/A"));
        (*parameters)["Position"] = Tarsil::Data::Value(std::string("N/A"));
        tracking->TrackEvent("KENO_SELECT_IWEGAME", parameters,
                             Lotto::Data::TrackingConstants::SDK_LOTTO_SET);
    }
    m_ChosenMiniPathID = card->MiniPathID();
    // The selection is stored before OnPathChosen goes out, so listeners can read it straight
    // away.
    if (m_MiniPathSelection) m_MiniPathSelection->SelectedMiniPathId = m_ChosenMiniPathID;
    // Shared by both branches below: with an overlay it runs when the fade ends, without one it
    // runs immediately. The flag is set before the dispatch, so listeners already see the path as
    // chosen.
    auto done = Engine::Bound(this, [this] {
        m_IsPathChosen = true;
        Dispatch(OnPathChosen, this);
    });
    if (m_Content && m_Content->BlackOverlay)
        T::Fade(std::static_pointer_cast<Engine::UI::Graphic>(m_Content->BlackOverlay), 1.0f, OVERLAY_SECONDS)
            ->SetId(TWEEN_ID)
            ->OnComplete(done);
    else
        done();
    if (m_TutorialController) m_TutorialController->CompleteStep(TUTORIAL_STEP);
}

void ViewMiniPathChoicesController::HookClose() {
    // Both PlayInComplete and HandleCloseNo call this; the flag keeps the handler from being added
    // twice.
    if (m_CloseHooked || !m_Content || !m_Content->CloseButton) return;
    m_Content->CloseButton->OnClick.Add(this, &ViewMiniPathChoicesController::HandleCloseClick);
    m_CloseHooked = true;
}

// Needs m_Content to reach the button, so DisposeSelf calls it before letting the content go.
void ViewMiniPathChoicesController::UnhookClose() {
    if (m_CloseHooked && m_Content && m_Content->CloseButton)
        m_Content->CloseButton->OnClick.Remove(this, &ViewMiniPathChoicesController::HandleCloseClick);
    m_CloseHooked = false;
}

void ViewMiniPathChoicesController::HandleCloseClick() {
    // Unhooked while the confirmation is open, so repeated presses cannot stack up dialogs.
    // HandleCloseNo hooks it again.
    UnhookClose();
    auto vo = Lotto::Data::GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_KenoCardsCloseConfirmationHeader, true);
    GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_KenoCardsCloseConfirmationBody, true);
    GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_KenoCardsCloseConfirmationNoBtn,
                                            Engine::Bound(this, [this] { HandleCloseNo(); }), true, true);
    GenericErrorDataVOExtensions::AddButton(vo, CopyConstants::CP_KenoCardsCloseConfirmationYesBtn,
                                            Engine::Bound(this, [this] { HandleCloseYes(); }), true, true);
    m_CloseConfirmation = vo;
    Lotto::AppContent::Instance()->ShowGenericError(vo, std::nullopt);
}

void ViewMiniPathChoicesController::HandleCloseNo() {
    m_CloseConfirmation.reset();
    // A card may have been pressed while the confirmation was open; closing is then no longer
    // offered.
    if (!m_CardPressed) HookClose();
}

void ViewMiniPathChoicesController::HandleCloseYes() {
    m_CloseConfirmation.reset();
    UnhookClose();
    Dispatch(OnExitToMainMenu, this);
}

// Returns true for the two draw messages it handles and leaves the others to the base class. The
// first offers a choice between the lobby and the coming draw; the second leaves for the main menu
// without asking.
bool ViewMiniPathChoicesController::ReceiveMessage(const std::string& message,
                                                   const Lotto::Mediator::MessageData& data) {
    Engine::Log::Info(fmt::format("ReceiveMessage: {}, {}", message, Lotto::Mediator::MessageDataText(data)));
    using Lotto::Data::MediatorConstants;
    if (message == MediatorConstants::NOTIFY_KENO_PRE_LIVE_DRAW_READY) {
        auto vo = Lotto::Data::GenericErrorDataVO::Create();
        GenericErrorDataVOExtensions::AddHeader(vo, CopyConstants::CP_KENO_ALERT_HEADER, true);
        GenericErrorDataVOExtensions::AddMessage(vo, CopyConstants::CP_KENO_ALERT_SOON, true);
        GenericErrorDataVOExtensions::AddButton(
            vo, CopyConstants::CP_KENO_LIVE_DRAW_ERROR_BUTTON_LOBBY,
            Engine::Bound(this, [this] { Dispatch(OnExitToMainMenu, this); }), true, true);
        GenericErrorDataVOExtensions::AddButton(
            vo, CopyConstants::CP_KENO_ALERT_LETSGO,
            Engine::Bound(this, [this] { Dispatch(OnExitPathToPreLiveDraw, this); }), true, true);
        // Kept so that the live-draw message can close this notice if the player has not answered
        // it.
        m_PreLiveNotificationVO = vo;
        m_PreLiveNotificaiton = Lotto::AppContent::Instance()->ShowGenericError(
            vo, std::string(Lotto::Data::UIConstants::LAYER_UGUI_KENO_NOTIFICATION));
        return true;
    }
    if (message == MediatorConstants::NOTIFY_KENO_LIVE_DRAW_READY) {
        // The field is emptied before the close call, so a repeated message finds no notice to
        // close.
        if (auto vo = std::move(m_PreLiveNotificationVO))
            Lotto::AppContent::Instance()->CloseGenericError(vo);
        m_PreLiveNotificaiton.reset();
        Dispatch(OnExitToMainMenu, this);
        return true;
    }
    return BaseLottoUGUIController::ReceiveMessage(message, data);
}

void ViewMiniPathChoicesController::PlayOut() {
    if (m_TutorialController) m_TutorialController->HideSteps();
    BaseLottoUGUIController::PlayOut();
}

// Order matters: the close button is unhooked while m_Content still exists, the events are cleared
// before the teardown that follows, and the base class goes last.
void ViewMiniPathChoicesController::DisposeSelf() {
    UnhookClose();
    OnPathChosen.Clear();
    OnExitToMainMenu.Clear();
    OnExitPathToPreLiveDraw.Clear();
    OnExitPathToLiveDraw.Clear();
    if (m_UpdateHandle) {
        // The pending tutorial call is cancelled through the handle, so this must precede the
        // handle's disposal.
        if (m_DelayedAutoCompleteTutorialStep) m_UpdateHandle->CancelCall(m_DelayedAutoCompleteTutorialStep);
        m_UpdateHandle->Dispose();
    }
    m_DelayedAutoCompleteTutorialStep = 0;
    m_UpdateHandle.reset();
    for (auto& card : m_MiniPathCards)
        if (card && !card->IsDisposed()) card->Dispose();
    m_MiniPathCards.clear();
    // This pointer does not own the card and would dangle once the list is cleared.
    m_PressedCard = nullptr;
    for (auto& fetch : m_ImageFetches)
        if (fetch && !fetch->IsDisposed()) fetch->Dispose();
    m_ImageFetches.clear();
    // Stops the play-in sequence and the overlay fade, both of which carry this id.
    Tweens::Kill(TWEEN_ID);
    m_PreLiveNotificaiton.reset();
    m_PreLiveNotificationVO.reset();
    m_CloseConfirmation.reset();
    m_Content.reset();
    m_PathElementData.reset();
    m_TutorialController.reset();
    m_MiniPathSelection.reset();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Keno
