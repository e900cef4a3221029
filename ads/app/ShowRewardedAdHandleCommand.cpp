/*
 * Drives the rewarded offer as a chain of steps: prompt, video, report to the server, then a
 * closing modal. Modals run as child commands through RunThenComplete, which holds the current one
 * in m_Step and calls the next handler when it completes. The player's answer and the outcome of
 * the show are kept in two flags, because the server's reply arrives later and
 * HandleOnSubmitServiceSuccess picks the ending from them. Disposal drops the service listeners
 * and disposes the step still running.
 */
#include "ads/app/ShowRewardedAdHandleCommand.h"

#include <utility>

#include "ads/app/RewardedVideoScreens.h"
#include "ads/app/SubmitRewardedAdService.h"
#include "assets/services/ShowErrorModalCommand.h"
#include "assets/services/ShowViewCommand.h"
#include "framework/content/AbstractContentController.h"
#include "path/load/RewardedAdVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

ShowRewardedAdHandleCommand::ShowRewardedAdHandleCommand(
    std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> adHandle,
    std::shared_ptr<Data::RewardedAdVO> rewardedAdVO, bool skipIfNotReady, std::string orientation)
    : AbstractShowAdHandleCommand(
          std::move(adHandle), skipIfNotReady,
          {"", "HandleOnLoadAdSuccess", "HandleOnLoadAdFailure", "HandleOnShowAdSuccess",
           "HandleOnShowAdFailure", "ShowRewardedAdHandleCommand"}),
      m_RewardedAdVO(std::move(rewardedAdVO)),
      m_Orientation(std::move(orientation)),
      m_TrackingManager(AppContent::Instance()->TrackingManager) {}

std::string ShowRewardedAdHandleCommand::PromptPrefab(const std::string& orientation) {
    // The comparison is exact and case-sensitive: "Portrait" gives the landscape layout.
    return orientation == "portrait" ? PROMPT_PORTRAIT : PROMPT_LANDSCAPE;
}

std::string ShowRewardedAdHandleCommand::ResultPrefab(const std::string& orientation) {
    return orientation == "portrait" ? RESULT_PORTRAIT : RESULT_LANDSCAPE;
}

void ShowRewardedAdHandleCommand::Track(const std::string& event) {
    // Without a live tracking manager the event is dropped and the offer goes on.
    if (m_TrackingManager && !m_TrackingManager->IsDisposed()) m_TrackingManager->TrackEvent(event);
}

// --- The offer -----------------------------------------------------------------------------------

void ShowRewardedAdHandleCommand::HandleLoaded() {
    PromptUserForRewardedVideo();
}

void ShowRewardedAdHandleCommand::PromptUserForRewardedVideo() {
    Write("PromptUserForRewardedVideo");
    Track(Data::TrackingConstants::REWARDED_POPUP_DISPLAYED);
    // Without offer data the prompt shows 0 tokens.
    const uint64_t tokens = m_RewardedAdVO ? m_RewardedAdVO->TokenAmount() : 0;
    // The two handlers only track and record the answer; the flow moves on when the prompt has
    // closed.
    auto prompt = RewardedVideoScreens::Current().Prompt(
        tokens, Engine::Bound(this, [this] { HandleYesSelected(); }),
        Engine::Bound(this, [this] { HandleNoSelected(); }), PromptPrefab(m_Orientation));
    RunThenComplete(Make<ShowViewCommand>(prompt, CallComplete::OnClose, false),
                    &ShowRewardedAdHandleCommand::HandlOnPromptRewardedVideoComplete);
}

void ShowRewardedAdHandleCommand::HandleYesSelected() {
    Write("HandleYesSelected");
    Track(Data::TrackingConstants::REWARDED_POPUP_YES);
    m_SelectedYes = true;
}

void ShowRewardedAdHandleCommand::HandleNoSelected() {
    Write("HandleNoSelected");
    Track(Data::TrackingConstants::REWARDED_POPUP_NO);
    m_SelectedYes = false;
}

void ShowRewardedAdHandleCommand::HandlOnPromptRewardedVideoComplete() {
    Write("HandlOnPromptRewardedVideoComplete");
    // A prompt closed without an answer leaves the flag at its initial false and is reported as
    // not watched.
    if (m_SelectedYes)
        ShowAd();
    else
        SubmitWatchedRewardedAd(false);
}

// --- The video -----------------------------------------------------------------------------------

// Shown or failed, the report says whether the video was watched.
void ShowRewardedAdHandleCommand::HandleShowEnded(bool shown) {
    SubmitWatchedRewardedAd(shown);
}

// --- The report ----------------------------------------------------------------------------------

void ShowRewardedAdHandleCommand::SubmitWatchedRewardedAd(bool didWatchAd) {
    Write("SubmitWatchedRewardedAd");
    if (IsDisposed()) return;
    // Kept for the reply handler, which has to choose between the reward and the error modal.
    m_DidWatchAd = didWatchAd;
    // Missing offer data or a missing key is sent as an empty key.
    const std::string adKey = m_RewardedAdVO && m_RewardedAdVO->AdKey() ? *m_RewardedAdVO->AdKey() : "";
    m_Service = Make<SubmitRewardedAdService>(adKey, didWatchAd);
    // Both listeners are added before Call, so a reply that came during the call would still be
    // heard. The tokens are kept for UnhookService.
    m_ServiceSuccessToken = m_Service->OnSuccess.Add(this, [this] { HandleOnSubmitServiceSuccess(); });
    m_ServiceFailureToken = m_Service->OnFailure.Add(this, [this] { HandleOnSubmitServiceFailure(); });
    m_Service->Call();
}

void ShowRewardedAdHandleCommand::HandleOnSubmitServiceSuccess() {
    Write("HandleOnSubmitServiceSuccess");
    // The response is taken first because UnhookService releases the service.
    const auto response = m_Service ? m_Service->Response : nullptr;
    UnhookService();
    // After a declined offer the report was all that remained, so no modal follows.
    if (!m_SelectedYes) return Complete();
    // The modal shows the amount in the server's reply, not the one offered: with 50 offered and
    // 40 awarded it shows 40. A missing response shows 0.
    if (m_DidWatchAd)
        ShowRewardModal(response ? response->TokensAwarded : 0);
    else
        ShowErrorModal();
}

void ShowRewardedAdHandleCommand::HandleOnSubmitServiceFailure() {
    Write("HandleOnSubmitServiceFailure");
    // When the report fails the flow ends without a modal, even if the video was watched.
    UnhookService();
    Complete();
}

void ShowRewardedAdHandleCommand::ShowRewardModal(uint64_t tokens) {
    Write("ShowRewardModal");
    auto result = RewardedVideoScreens::Current().Result(tokens, ResultPrefab(m_Orientation));
    RunThenComplete(Make<ShowViewCommand>(result, CallComplete::OnClose, false),
                    &ShowRewardedAdHandleCommand::HandlOnShowRewardComplete);
}

void ShowRewardedAdHandleCommand::ShowErrorModal() {
    Write("ShowErrorModal");
    using Data::GenericErrorDataVOExtensions;
    auto vo = Data::GenericErrorDataVO::Create();
    vo = GenericErrorDataVOExtensions::AddHeader(vo, ERROR_HEADER, false);
    vo = GenericErrorDataVOExtensions::AddMessage(vo, ERROR_MESSAGE, false);
    vo = GenericErrorDataVOExtensions::AddButton(vo, ERROR_BUTTON, nullptr, false, true);
    RunThenComplete(Make<ShowErrorModalCommand>(vo), &ShowRewardedAdHandleCommand::HandlOnShowErrorComplete);
}

void ShowRewardedAdHandleCommand::HandlOnShowRewardComplete() {
    Write("HandlOnShowRewardComplete");
    Complete();
}

void ShowRewardedAdHandleCommand::HandlOnShowErrorComplete() {
    Write("HandlOnShowErrorComplete");
    Complete();
}

void ShowRewardedAdHandleCommand::RunThenComplete(
    const std::shared_ptr<Tarsil::Command::AbstractCommand>& command, Action onComplete) {
    // Holding the step keeps it alive while it runs and lets DisposeSelf reach it.
    m_Step = command;
    // A raw pointer is enough for the comparison; capturing the shared pointer in the command's
    // own listener would make the command keep itself alive.
    const Tarsil::Command::AbstractCommand* running = command.get();
    command->OnComplete().Add(this, [this, running, onComplete] {
        // The finished step is released before the handler runs, because the handler may store a
        // new one. The comparison keeps a late completion from dropping a newer step.
        if (m_Step.get() == running) m_Step.reset();
        (this->*onComplete)();
    });
    // Execute comes last, since the step may complete inside it and the listener must already be
    // there.
    command->Execute();
}

// --- Service events -------------------------------------------------------------------

void ShowRewardedAdHandleCommand::UnhookService() {
    if (!m_Service) return;
    m_Service->OnSuccess.Remove(m_ServiceSuccessToken);
    m_Service->OnFailure.Remove(m_ServiceFailureToken);
    m_ServiceSuccessToken = m_ServiceFailureToken = 0;
    m_Service.reset();
}

void ShowRewardedAdHandleCommand::DisposeSelf() {
    m_RewardedAdVO.reset();
    UnhookService();
    // Moving the pointer out empties m_Step before Dispose runs, so nothing called from there
    // finds the old step.
    if (auto step = std::move(m_Step)) step->Dispose();
    AbstractShowAdHandleCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
