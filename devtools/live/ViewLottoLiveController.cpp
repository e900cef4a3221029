/*
 * Runs the lotto live screen: a splash that fades into the live view, and a video area with one
 * information panel at a time beside it. InitAfterPrefabLoadComplete sets the opening look and
 * enters the countdown state, PlayIn does the cross-fade, and InitAfterPlayInComplete hooks the
 * buttons. SetCurrentLottoLiveState is the one place that switches panels, overlay, video buttons
 * and message, and each press on the video overlay steps to the next state. Without loaded content
 * the methods do nothing or complete at once, and DisposeSelf unhooks, disposes the panels and
 * stops the fade.
 */
#include "devtools/live/ViewLottoLiveController.h"

#include "devtools/live/ViewLottoLiveInfo.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "lobby/ShowAppLobbyCommand.h"
#include "server/data/UIConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Live::UI {

namespace {

// The initialiser of this constant does the registration, so it happens during static
// initialisation without a call from elsewhere. The content class is registered under this string
// together with its base class.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewLottoLiveContent, Lotto::UI::BaseLottoUGUIContent>(
        "Vexlo.Lotto.Live.UI.ViewLottoLiveContent");

// Hides the video overlay by colour alone; its object stays active.
constexpr Engine::Color TRANSPARENT{0, 0, 0, 0};

// Falls back to the key itself when there is no locale manager, so a label shows the key and not
// an empty text.
std::string Copy(const std::string& key) {
    const auto& locale = AppContent::Instance()->LocaleManager;
    return locale ? locale->GetCopy(key) : key;
}

// Accepts null, as SetText below does, so a layout that leaves a field unset loses that element
// and nothing else.
void SetActive(const std::shared_ptr<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const std::shared_ptr<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Ties each name to the member of the same name. A member added to the class needs a line here as
// well to be in the table; the controller checks these pointers before use, so one left unset is
// skipped without a message.
void ViewLottoLiveContent::DescribeFields(Engine::FieldTable<ViewLottoLiveContent>& f) {
    using C = ViewLottoLiveContent;
    f.Field("LottoSplashContainerGO", &C::LottoSplashContainerGO);
    f.Field("LottoLiveContainerGO", &C::LottoLiveContainerGO);
    f.Field("VideoContainerGO", &C::VideoContainerGO);
    f.Field("VideoHeaderGO", &C::VideoHeaderGO);
    f.Field("VideoPlayButtonGO", &C::VideoPlayButtonGO);
    f.Field("VideoReplayButtonGO", &C::VideoReplayButtonGO);
    f.Field("LottoSplashContainerCG", &C::LottoSplashContainerCG);
    f.Field("LottoLiveContainerCG", &C::LottoLiveContainerCG);
    f.Field("LobbyButtonLabel", &C::LobbyButtonLabel);
    f.Field("OfficialRulesLabel", &C::OfficialRulesLabel);
    f.Field("SweepstakesFactsLabel", &C::SweepstakesFactsLabel);
    f.Field("VideoHeaderLabel", &C::VideoHeaderLabel);
    f.Field("VideoMessageLabel", &C::VideoMessageLabel);
    f.Field("VideoRawImage", &C::VideoRawImage);
    f.Field("VideoOverlayImage", &C::VideoOverlayImage);
    f.Field("LobbyButton", &C::LobbyButton);
    f.Field("OfficialRulesButton", &C::OfficialRulesButton);
    f.Field("SweepstakesFactsButton", &C::SweepstakesFactsButton);
    f.Field("VideoOverlayButton", &C::VideoOverlayButton);
    f.Field("CountdownInfo", &C::CountdownInfo);
    f.Field("CheckInInfo", &C::CheckInInfo);
    f.Field("JustMissedInfo", &C::JustMissedInfo);
    f.Field("ReplayInfo", &C::ReplayInfo);
    f.Field("AllPlayedInfo", &C::AllPlayedInfo);
}

ViewLottoLiveController::ViewLottoLiveController(std::shared_ptr<LottoLiveInitData> initData)
    : BaseLottoUGUIController(Data::UIConstants::LAYER_UGUI_VIEW, LAYOUT, {UI_LIBRARY, BG_LIBRARY}),
      m_InitData(std::move(initData)) {}

void ViewLottoLiveController::InitAfterPrefabLoadComplete() {
    // The base class goes first, because the content is fetched from what it has finished loading.
    BaseLottoUGUIController::InitAfterPrefabLoadComplete();
    m_Content = GetContent<ViewLottoLiveContent>();
    if (!m_Content) return;
    auto& c = *m_Content;
    SetActive(c.LottoSplashContainerGO, true);
    SetActive(c.LottoLiveContainerGO, false);
    SetActive(c.VideoContainerGO, true);
    SetActive(c.VideoHeaderGO, false);
    SetActive(c.VideoPlayButtonGO, false);
    SetActive(c.VideoReplayButtonGO, true);
    // The splash starts opaque and the live group clear, the two ends that PlayIn fades between.
    // The live container is also inactive until that fade begins.
    if (c.LottoSplashContainerCG) c.LottoSplashContainerCG->SetAlpha(1);
    if (c.LottoLiveContainerCG) c.LottoLiveContainerCG->SetAlpha(0);
    if (c.VideoOverlayImage) c.VideoOverlayImage->SetColor(TRANSPARENT);
    SetText(c.LobbyButtonLabel, Copy("CP_LOTTOLIVE_LOBBY"));
    SetText(c.OfficialRulesLabel, Copy("CP_LOTTOLIVE_OFFICIAL_RULES"));
    SetText(c.SweepstakesFactsLabel, Copy("CP_LOTTOLIVE_SWEEPSTAKES_FACTS"));
    SetText(c.VideoHeaderLabel, Copy("CP_LOTTOLIVE_VIDEO_HEADER"));
    SetText(c.VideoMessageLabel, "");
    // This needs the controller to be owned by a shared_ptr already, which is why the panels are
    // set up here and not in the constructor.
    auto self = std::static_pointer_cast<ViewLottoLiveController>(shared_from_this());
    // The casts bring the five panel types to their common base so that they fit in one list. A
    // missing panel stays null through the cast and is skipped.
    for (const std::shared_ptr<ViewLottoLiveInfoElement>& panel :
         {std::static_pointer_cast<ViewLottoLiveInfoElement>(c.CountdownInfo),
          std::static_pointer_cast<ViewLottoLiveInfoElement>(c.CheckInInfo),
          std::static_pointer_cast<ViewLottoLiveInfoElement>(c.JustMissedInfo),
          std::static_pointer_cast<ViewLottoLiveInfoElement>(c.ReplayInfo),
          std::static_pointer_cast<ViewLottoLiveInfoElement>(c.AllPlayedInfo)})
        if (panel) panel->Init(self);
    // The index is set by hand to match the countdown entered on the next line, so the first press
    // on the video overlay goes to state 1.
    m_CurrentState = 0;
    SetCurrentLottoLiveState(LottoLiveStates::Countdown);
}

// Disables the current panel, switches every video element off and then turns on only what the new
// state needs, so nothing carries over from the state before. The panel is enabled last, after its
// own sub-state has been set. The call does not touch m_CurrentState: after a direct call, the
// next press still counts from the old index.
void ViewLottoLiveController::SetCurrentLottoLiveState(LottoLiveStates state) {
    if (!m_Content) return;
    auto& c = *m_Content;
    // Runs even when the next state uses the same panel, as from CheckIn to CheckedIn, so that
    // panel is disabled and then enabled again with its new sub-state.
    if (m_CurrentElement) m_CurrentElement->SetDisabled();
    SetActive(c.VideoHeaderGO, false);
    if (c.VideoOverlayImage) c.VideoOverlayImage->SetColor(TRANSPARENT);
    SetActive(c.VideoPlayButtonGO, false);
    SetActive(c.VideoReplayButtonGO, false);
    SetText(c.VideoMessageLabel, "");
    auto overlay = [&](Engine::Color color) {
        if (c.VideoOverlayImage) c.VideoOverlayImage->SetColor(color);
    };
    switch (state) {
        case LottoLiveStates::Countdown:
            m_CurrentElement = c.CountdownInfo;
            overlay(VIDEO_OVERLAY_COLOR);
            SetActive(c.VideoHeaderGO, true);
            SetActive(c.VideoReplayButtonGO, true);
            break;
        // Both states share one panel and differ only in the sub-state passed to it. The overlay
        // stays transparent here, so the video is left uncovered.
        case LottoLiveStates::CheckIn:
        case LottoLiveStates::CheckedIn:
            m_CurrentElement = c.CheckInInfo;
            if (c.CheckInInfo)
                c.CheckInInfo->SetCheckInState(state == LottoLiveStates::CheckIn
                                                   ? CheckedInState::NotCheckedIn
                                                   : CheckedInState::YesCheckedIn);
            break;
        case LottoLiveStates::JustMissed:
            m_CurrentElement = c.JustMissedInfo;
            overlay(VIDEO_OVERLAY_COLOR);
            SetActive(c.VideoPlayButtonGO, true);
            break;
        // The countdown and the ready state look the same in the video area; the difference lies
        // in the panel's sub-state.
        case LottoLiveStates::ReplayCountdown:
        case LottoLiveStates::ReplayReady:
            m_CurrentElement = c.ReplayInfo;
            if (c.ReplayInfo)
                c.ReplayInfo->SetReplayInfoState(state == LottoLiveStates::ReplayReady
                                                     ? ReplayInfoState::Ready
                                                     : ReplayInfoState::Countdown);
            overlay(VIDEO_OVERLAY_COLOR);
            SetActive(c.VideoReplayButtonGO, true);
            break;
        // Nothing can be replayed yet, so the overlay turns grey with a message and neither video
        // button is shown.
        case LottoLiveStates::ReplayPending:
            m_CurrentElement = c.ReplayInfo;
            if (c.ReplayInfo) c.ReplayInfo->SetReplayInfoState(ReplayInfoState::Pending);
            overlay(GREY);
            SetText(c.VideoMessageLabel, Copy("CP_LOTTOLIVE_VIDEO_REPLAY_PENDING"));
            break;
        case LottoLiveStates::AllPlayed:
            m_CurrentElement = c.AllPlayedInfo;
            overlay(VIDEO_OVERLAY_COLOR);
            SetActive(c.VideoReplayButtonGO, true);
            break;
        // This state has no panel. Clearing the pointer makes the check at the end skip SetEnabled
        // and keeps the panel disabled above from being disabled again on the next change.
        case LottoLiveStates::TechnicalDifficulty:
            m_CurrentElement.reset();
            overlay(GREY);
            SetText(c.VideoMessageLabel, Copy("CP_LOTTOLIVE_VIDEO_TECHNICAL_DIFFICULTIES"));
            break;
        // Reached by a value outside the listed states. The number is logged, the whole video area
        // is hidden and the method leaves with no current panel.
        default:
            Engine::Log::Error("Unknown LottoLiveState entered: " +
                               std::to_string(static_cast<int32_t>(state)));
            SetActive(c.VideoContainerGO, false);
            m_CurrentElement.reset();
            return;
    }
    if (m_CurrentElement) m_CurrentElement->SetEnabled();
}

// Steps to the next index and wraps to 0 after the last. With a count of 9, for example, index 7
// goes to 8 and index 8 goes to 0, so the value cast to a state stays below the count.
void ViewLottoLiveController::HandleVideoPlaybackButtonOnClick() {
    m_CurrentState = m_CurrentState + 1 >= NUMBER_OF_LOTTO_LIVE_STATES ? 0 : m_CurrentState + 1;
    SetCurrentLottoLiveState(static_cast<LottoLiveStates>(m_CurrentState));
}

// The member is emptied before the sequence is killed, so it never points to a killed one, and a
// second call finds nothing to do.
void ViewLottoLiveController::KillPlayIn() {
    if (auto sequence = std::exchange(m_PlayInOutSequence, nullptr)) sequence->Kill();
}

// Holds the splash for 1.0 s, then fades it out while the live view fades in over the same 0.5 s,
// so the play-in completes after 1.5 s. Any earlier sequence is killed first, which keeps two of
// them from driving the same groups.
void ViewLottoLiveController::PlayIn() {
    KillPlayIn();
    if (!m_Content) {
        // With nothing to animate, completion is reported directly so that whoever waits for the
        // play-in is not left waiting.
        PlayInComplete();
        return;
    }
    using Engine::Tweening::Tweens;
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(1.0f);
    // The live container is switched on just before its fade, while its alpha is still 0, so it
    // does not flash up.
    sequence->AppendCallback(Engine::Bound(this, [this] {
        if (m_Content) SetActive(m_Content->LottoLiveContainerGO, true);
    }));
    if (m_Content->LottoSplashContainerCG)
        sequence->Append(Engine::Tweening::Fade(m_Content->LottoSplashContainerCG, 0, 0.5f)
                             ->SetEase(Engine::Tweening::Ease::Linear));
    // Join starts this fade together with the splash's; Append would run it afterwards and double
    // the fading time.
    if (m_Content->LottoLiveContainerCG)
        sequence->Join(Engine::Tweening::Fade(m_Content->LottoLiveContainerCG, 1, 0.5f)
                           ->SetEase(Engine::Tweening::Ease::Linear));
    sequence->OnComplete(Engine::Bound(this, [this] { PlayInComplete(); }));
    m_PlayInOutSequence = sequence;
}

// The buttons are hooked here and at no earlier point, so presses during the splash and the fade
// have no effect. The splash object is switched off because a faded group is still active in the
// scene.
void ViewLottoLiveController::InitAfterPlayInComplete() {
    if (!m_Content) return;
    SetActive(m_Content->LottoSplashContainerGO, false);
    KillPlayIn();
    HookButtons(true);
}

// There is no closing animation: a play-in still running is stopped so that it cannot complete
// later, and the end is reported in the same call.
void ViewLottoLiveController::PlayOut() {
    KillPlayIn();
    PlayOutComplete();
}

void ViewLottoLiveController::HookButtons(bool hook) {
    if (!m_Content) return;
    using C = ViewLottoLiveController;
    auto wire = [&](const std::shared_ptr<Tarsil::UGUI::BaseLottoUGUIButton>& button, void (C::*handler)()) {
        if (!button) return;
        // The handler is removed before it is added, so hooking twice still leaves one call per
        // press. With hook false the removal alone remains.
        button->OnClick.Remove(this, handler);
        if (hook) button->OnClick.Add(this, handler);
    };
    wire(m_Content->LobbyButton, &C::HandleLobbyButtonOnClick);
    wire(m_Content->OfficialRulesButton, &C::HandleOfficialRulesButtonOnClick);
    wire(m_Content->SweepstakesFactsButton, &C::HandleSweepstakesFactsButtonOnClick);
    wire(m_Content->VideoOverlayButton, &C::HandleVideoPlaybackButtonOnClick);
}

void ViewLottoLiveController::HandleLobbyButtonOnClick() {
    // All four buttons are unhooked before the command runs, so a second press cannot start the
    // lobby twice.
    HookButtons(false);
    Make<AppLobby::ShowAppLobbyCommand>()->Execute();
}

// The order matters: HookButtons and the panel loop both need m_Content, so it is released after
// them. The sequence is killed before the base class disposes the rest, so no fade callback
// arrives on a half-closed screen. With the content already gone, the first block is skipped and
// KillPlayIn finds nothing left to stop.
void ViewLottoLiveController::DisposeSelf() {
    if (m_Content) {
        HookButtons(false);
        for (const std::shared_ptr<ViewLottoLiveInfoElement>& panel :
             {std::static_pointer_cast<ViewLottoLiveInfoElement>(m_Content->CountdownInfo),
              std::static_pointer_cast<ViewLottoLiveInfoElement>(m_Content->CheckInInfo),
              std::static_pointer_cast<ViewLottoLiveInfoElement>(m_Content->JustMissedInfo),
              std::static_pointer_cast<ViewLottoLiveInfoElement>(m_Content->ReplayInfo),
              std::static_pointer_cast<ViewLottoLiveInfoElement>(m_Content->AllPlayedInfo)})
            if (panel && !panel->IsDisposed()) panel->Dispose();
        m_Content.reset();
    }
    m_CurrentElement.reset();
    KillPlayIn();
    BaseLottoUGUIController::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Live::UI
