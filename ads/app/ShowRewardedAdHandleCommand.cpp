#include "ads/app/ShowRewardedAdHandleCommand.h"

#include <utility>

#include "ads/app/AdSettings.h"
#include "ads/app/RewardedVideoScreens.h"
#include "ads/app/SubmitRewardedAdService.h"
#include "assets/services/ShowErrorModalCommand.h"
#include "assets/services/ShowViewCommand.h"
#include "engine/core/Log.h"
#include "framework/content/AbstractContentController.h"
#include "framework/core/UpdateHandle.h"
#include "path/load/RewardedAdVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

using Tarsil::Ads::Handle::AdHandleState;
using Tarsil::Command::CommandStateEnum;

namespace {
void Write(const std::string& line) {
    Engine::Log::Info(line);
}
}  // namespace

ShowRewardedAdHandleCommand::ShowRewardedAdHandleCommand(
    std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> adHandle,
    std::shared_ptr<Data::RewardedAdVO> rewardedAdVO, bool skipIfNotReady, std::string orientation)
    : m_AdHandle(std::move(adHandle)),
      m_RewardedAdVO(std::move(rewardedAdVO)),
      m_SkipIfNotReady(skipIfNotReady),
      m_Orientation(std::move(orientation)),
      m_TrackingManager(AppContent::Instance()->TrackingManager) {
    m_StateHandlerLookup = {
        {AdHandleState::Timeout, &ShowRewardedAdHandleCommand::Complete},
        {AdHandleState::Error, &ShowRewardedAdHandleCommand::Complete},
        {AdHandleState::ShowComplete, &ShowRewardedAdHandleCommand::Complete},
        {AdHandleState::Idle, &ShowRewardedAdHandleCommand::MaybeLoadAndWait},
        {AdHandleState::Loading, &ShowRewardedAdHandleCommand::MaybeWaitForLoaded},
        {AdHandleState::Showing, &ShowRewardedAdHandleCommand::HandleStateShowing},
        {AdHandleState::LoadComplete, &ShowRewardedAdHandleCommand::HandleStateLoaded},
    };
}

std::string ShowRewardedAdHandleCommand::PromptPrefab(const std::string& orientation) {
    return orientation == "portrait" ? PROMPT_PORTRAIT : PROMPT_LANDSCAPE;
}

std::string ShowRewardedAdHandleCommand::ResultPrefab(const std::string& orientation) {
    return orientation == "portrait" ? RESULT_PORTRAIT : RESULT_LANDSCAPE;
}

void ShowRewardedAdHandleCommand::ExecuteActual() {
    if (!m_AdHandle) return Complete();
    const AdHandleState state = m_AdHandle->CurrentState();
    const auto it = m_StateHandlerLookup.find(state);
    const bool supported = it != m_StateHandlerLookup.end();
    Write("m_AdHandle.CurrentState=" + Tarsil::Ads::Handle::ToString(state));
    Write(std::string("isStateSupported=") + (supported ? "True" : "False"));
    if (!supported) return Complete();
    (this->*(it->second))();
}

void ShowRewardedAdHandleCommand::Complete() {
    if (IsDisposed() || State() != CommandStateEnum::EXECUTING) return;
    CompleteCommand();
}

void ShowRewardedAdHandleCommand::Track(const std::string& event) {
    if (m_TrackingManager && !m_TrackingManager->IsDisposed()) m_TrackingManager->TrackEvent(event);
}

// --- Loading -------------------------------------------------------------------------------------

void ShowRewardedAdHandleCommand::MaybeLoadAndWait() {
    Write("MaybeLoadAndWait");
    if (m_SkipIfNotReady && m_AdHandle->CurrentState() != AdHandleState::LoadComplete) {
        Write("-- SKIP MaybeLoadAndWait");
        return Complete();
    }
    LoadAd();
}

void ShowRewardedAdHandleCommand::LoadAd() {
    Write("LoadAd");
    HookLoad();
    auto handle = m_AdHandle;
    handle->Load(AdSettings::AdLoadTimeoutSeconds());
}

void ShowRewardedAdHandleCommand::MaybeWaitForLoaded() {
    Write("MaybeWaitForLoaded");
    if (m_SkipIfNotReady && m_AdHandle->CurrentState() != AdHandleState::LoadComplete) {
        Write("-- SKIP MaybeWaitForLoaded");
        return Complete();
    }
    HookLoad();
    // The path preloads its first rewarded video without a time-out: a silent network must not
    // hold the path's exit, so wait only as long as a load of our own could take.
    m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("ShowRewardedAdHandleCommand");
    m_WaitTimeoutId = m_UpdateHandle->CallLaterSeconds(AdSettings::AdLoadTimeoutSeconds(),
                                                       Engine::Bound(this, [this] { HandleWaitTimedOut(); }));
}

void ShowRewardedAdHandleCommand::HandleWaitTimedOut() {
    m_WaitTimeoutId = 0;
    Write("HandleWaitTimedOut");
    UnhookLoad();
    Complete();
}

void ShowRewardedAdHandleCommand::HandleOnLoadAdSuccess() {
    Write("HandleOnLoadAdSuccess");
    UnhookLoad();
    PromptUserForRewardedVideo();
}

void ShowRewardedAdHandleCommand::HandleOnLoadAdFailure() {
    Write("HandleOnLoadAdFailure");
    UnhookLoad();
    Complete();
}

// --- The offer -----------------------------------------------------------------------------------

void ShowRewardedAdHandleCommand::HandleStateLoaded() {
    Write("HandleStateLoaded");
    PromptUserForRewardedVideo();
}

void ShowRewardedAdHandleCommand::PromptUserForRewardedVideo() {
    Write("PromptUserForRewardedVideo");
    Track(Data::TrackingConstants::REWARDED_POPUP_DISPLAYED);
    const uint64_t tokens = m_RewardedAdVO ? m_RewardedAdVO->TokenAmount() : 0;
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
    if (m_SelectedYes)
        ShowAd();
    else
        SubmitWatchedRewardedAd(false);
}

// --- The video -----------------------------------------------------------------------------------

void ShowRewardedAdHandleCommand::ShowAd() {
    Write("ShowAd");
    HookShow();
    auto handle = m_AdHandle;
    handle->Show();
}

void ShowRewardedAdHandleCommand::HandleStateShowing() {
    Write("HandleStateShowing");
    HookShow();
}

void ShowRewardedAdHandleCommand::HandleOnShowAdSuccess() {
    Write("HandleOnShowAdSuccess");
    UnhookShow();
    SubmitWatchedRewardedAd(true);
}

void ShowRewardedAdHandleCommand::HandleOnShowAdFailure() {
    Write("HandleOnShowAdFailure");
    UnhookShow();
    SubmitWatchedRewardedAd(false);
}

// --- The report ----------------------------------------------------------------------------------

void ShowRewardedAdHandleCommand::SubmitWatchedRewardedAd(bool didWatchAd) {
    Write("SubmitWatchedRewardedAd");
    if (IsDisposed()) return;
    m_DidWatchAd = didWatchAd;
    const std::string adKey = m_RewardedAdVO && m_RewardedAdVO->AdKey() ? *m_RewardedAdVO->AdKey() : "";
    m_Service = Make<SubmitRewardedAdService>(adKey, didWatchAd);
    m_ServiceSuccessToken = m_Service->OnSuccess.Add(this, [this] { HandleOnSubmitServiceSuccess(); });
    m_ServiceFailureToken = m_Service->OnFailure.Add(this, [this] { HandleOnSubmitServiceFailure(); });
    m_Service->Call();
}

void ShowRewardedAdHandleCommand::HandleOnSubmitServiceSuccess() {
    Write("HandleOnSubmitServiceSuccess");
    const auto response = m_Service ? m_Service->Response : nullptr;
    UnhookService();
    if (!m_SelectedYes) return Complete();
    if (m_DidWatchAd)
        ShowRewardModal(response ? response->TokensAwarded : 0);
    else
        ShowErrorModal();
}

void ShowRewardedAdHandleCommand::HandleOnSubmitServiceFailure() {
    Write("HandleOnSubmitServiceFailure");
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
    m_Step = command;
    const Tarsil::Command::AbstractCommand* running = command.get();
    command->OnComplete().Add(this, [this, running, onComplete] {
        if (m_Step.get() == running) m_Step.reset();
        (this->*onComplete)();
    });
    command->Execute();
}

// --- Handle and service events -------------------------------------------------------------------

void ShowRewardedAdHandleCommand::HookLoad() {
    m_AdHandle->OnLoadSuccess().Add(this, &ShowRewardedAdHandleCommand::HandleOnLoadAdSuccess);
    m_AdHandle->OnLoadFailure().Add(this, &ShowRewardedAdHandleCommand::HandleOnLoadAdFailure);
    m_AdHandle->OnTimeout().Add(this, &ShowRewardedAdHandleCommand::HandleOnLoadAdFailure);
}

void ShowRewardedAdHandleCommand::UnhookLoad() {
    if (m_UpdateHandle && m_WaitTimeoutId) m_UpdateHandle->CancelCall(m_WaitTimeoutId);
    m_WaitTimeoutId = 0;
    if (!m_AdHandle) return;
    m_AdHandle->OnLoadSuccess().Remove(this, &ShowRewardedAdHandleCommand::HandleOnLoadAdSuccess);
    m_AdHandle->OnLoadFailure().Remove(this, &ShowRewardedAdHandleCommand::HandleOnLoadAdFailure);
    m_AdHandle->OnTimeout().Remove(this, &ShowRewardedAdHandleCommand::HandleOnLoadAdFailure);
}

void ShowRewardedAdHandleCommand::HookShow() {
    m_AdHandle->OnShowSuccess().Add(this, &ShowRewardedAdHandleCommand::HandleOnShowAdSuccess);
    m_AdHandle->OnShowFailure().Add(this, &ShowRewardedAdHandleCommand::HandleOnShowAdFailure);
}

void ShowRewardedAdHandleCommand::UnhookShow() {
    if (!m_AdHandle) return;
    m_AdHandle->OnShowSuccess().Remove(this, &ShowRewardedAdHandleCommand::HandleOnShowAdSuccess);
    m_AdHandle->OnShowFailure().Remove(this, &ShowRewardedAdHandleCommand::HandleOnShowAdFailure);
}

void ShowRewardedAdHandleCommand::UnhookService() {
    if (!m_Service) return;
    m_Service->OnSuccess.Remove(m_ServiceSuccessToken);
    m_Service->OnFailure.Remove(m_ServiceFailureToken);
    m_ServiceSuccessToken = m_ServiceFailureToken = 0;
    m_Service.reset();
}

void ShowRewardedAdHandleCommand::DisposeSelf() {
    UnhookShow();
    UnhookLoad();
    m_AdHandle.reset();
    m_RewardedAdVO.reset();
    UnhookService();
    if (auto step = std::move(m_Step)) step->Dispose();
    if (auto timer = std::move(m_UpdateHandle)) timer->Dispose();
    m_StateHandlerLookup.clear();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
