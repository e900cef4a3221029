#include "ads/app/ShowAdHandleCommand.h"

#include "ads/app/AdSettings.h"
#include "engine/core/Log.h"
#include "framework/core/UpdateHandle.h"

namespace Vexlo::Lotto {

using Tarsil::Ads::Handle::AdHandleState;

namespace {
void Write(const std::string& line) {
    Engine::Log::Info("[ShowAdHandleCommand] " + line);
}
}  // namespace

ShowAdHandleCommand::ShowAdHandleCommand(std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> adHandle,
                                         bool skipIfNotReady)
    : m_SkipIfNotReady(skipIfNotReady), m_AdHandle(std::move(adHandle)) {
    CreateLookup();
}

void ShowAdHandleCommand::CreateLookup() {
    m_StateHandlerLookup = {
        {AdHandleState::Timeout, &ShowAdHandleCommand::Complete},
        {AdHandleState::Error, &ShowAdHandleCommand::Complete},
        {AdHandleState::ShowComplete, &ShowAdHandleCommand::Complete},
        {AdHandleState::Idle, &ShowAdHandleCommand::MaybeLoadAndWait},
        {AdHandleState::Loading, &ShowAdHandleCommand::MaybeWaitForLoaded},
        {AdHandleState::Showing, &ShowAdHandleCommand::HandleStateShowing},
        {AdHandleState::LoadComplete, &ShowAdHandleCommand::HandleStateLoaded},
    };
}

void ShowAdHandleCommand::ExecuteActual() {
    if (!m_AdHandle) return Complete();
    const AdHandleState state = m_AdHandle->CurrentState();
    const auto it = m_StateHandlerLookup.find(state);
    const bool supported = it != m_StateHandlerLookup.end();
    Write("m_AdHandle.CurrentState=" + Tarsil::Ads::Handle::ToString(state));
    Write(std::string("isStateSupported=") + (supported ? "True" : "False"));
    if (!supported) return Complete();
    AdSettings::PrepareForShow(*m_AdHandle);
    (this->*(it->second))();
}

void ShowAdHandleCommand::Complete() {
    if (IsDisposed() || State() != Tarsil::Command::CommandStateEnum::EXECUTING) return;
    CompleteCommand();
}

// --- Loading -------------------------------------------------------------------------------------

void ShowAdHandleCommand::MaybeLoadAndWait() {
    Write("MaybeLoadAndWait");
    if (m_SkipIfNotReady && m_AdHandle->CurrentState() != AdHandleState::LoadComplete) {
        Write("-- SKIP MaybeLoadAndWait");
        return Complete();
    }
    LoadAd();
}

void ShowAdHandleCommand::LoadAd() {
    Write("LoadAd");
    HookLoad();
    auto handle = m_AdHandle;
    handle->Load(AdSettings::AdLoadTimeoutSeconds());
}

void ShowAdHandleCommand::MaybeWaitForLoaded() {
    Write("MaybeWaitForLoaded");
    if (m_SkipIfNotReady && m_AdHandle->CurrentState() != AdHandleState::LoadComplete) {
        Write("-- SKIP MaybeWaitForLoaded");
        return Complete();
    }
    HookLoad();
    // Someone else's load may have no time-out (path preloads have none): wait for it only as
    // long as a load of our own could take.
    if (const auto& timer = Timer())
        m_WaitTimeoutId = timer->CallLaterSeconds(AdSettings::AdLoadTimeoutSeconds(),
                                                  Engine::Bound(this, [this] { HandleWaitTimedOut(); }));
}

void ShowAdHandleCommand::HandleWaitTimedOut() {
    m_WaitTimeoutId = 0;
    Write("HandleWaitTimedOut");
    UnhookLoad();
    Complete();
}

void ShowAdHandleCommand::HandleOnLoadSuccess() {
    Write("HandleOnLoadSuccess");
    UnhookLoad();
    ShowAd();
}

void ShowAdHandleCommand::HandleOnLoadFailure() {
    Write("HandleOnLoadFailure");
    UnhookLoad();
    Complete();
}

// --- Showing -------------------------------------------------------------------------------------

void ShowAdHandleCommand::HandleStateLoaded() {
    Write("HandleStateLoaded");
    ShowAd();
}

void ShowAdHandleCommand::ShowAd() {
    Write("ShowAd");
    HookShow();
    auto handle = m_AdHandle;
    handle->Show();
}

void ShowAdHandleCommand::HandleStateShowing() {
    Write("HandleStateShowing");
    HookShow();
}

void ShowAdHandleCommand::HandleOnShowSuccess() {
    Write("HandleOnShowSuccess");
    UnhookShow();
    DelayComplete();
}

void ShowAdHandleCommand::HandleOnShowFailure() {
    Write("HandleOnShowFailure");
    UnhookShow();
    DelayComplete();
}

void ShowAdHandleCommand::DelayComplete() {
    const auto& timer = Timer();
    if (!timer) return;
    timer->CancelCall(m_DelayedCompleteId);
    m_DelayedCompleteId = timer->CallLaterSeconds(AdSettings::PostAdCompleteDelay(),
                                                  Engine::Bound(this, [this] { DelayedComplete(); }));
}

void ShowAdHandleCommand::DelayedComplete() {
    m_DelayedCompleteId = 0;
    Complete();
}

const std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle>& ShowAdHandleCommand::Timer() {
    if (!m_UpdateHandle && !IsDisposed())
        m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create("ShowAdHandleCommand");
    return m_UpdateHandle;
}

// --- Handle events -------------------------------------------------------------------------------

void ShowAdHandleCommand::HookLoad() {
    m_AdHandle->OnLoadSuccess().Add(this, &ShowAdHandleCommand::HandleOnLoadSuccess);
    m_AdHandle->OnLoadFailure().Add(this, &ShowAdHandleCommand::HandleOnLoadFailure);
    m_AdHandle->OnTimeout().Add(this, &ShowAdHandleCommand::HandleOnLoadFailure);
}

void ShowAdHandleCommand::UnhookLoad() {
    if (m_UpdateHandle && m_WaitTimeoutId) m_UpdateHandle->CancelCall(m_WaitTimeoutId);
    m_WaitTimeoutId = 0;
    if (!m_AdHandle) return;
    m_AdHandle->OnLoadSuccess().Remove(this, &ShowAdHandleCommand::HandleOnLoadSuccess);
    m_AdHandle->OnLoadFailure().Remove(this, &ShowAdHandleCommand::HandleOnLoadFailure);
    m_AdHandle->OnTimeout().Remove(this, &ShowAdHandleCommand::HandleOnLoadFailure);
}

void ShowAdHandleCommand::HookShow() {
    m_AdHandle->OnShowSuccess().Add(this, &ShowAdHandleCommand::HandleOnShowSuccess);
    m_AdHandle->OnShowFailure().Add(this, &ShowAdHandleCommand::HandleOnShowFailure);
}

void ShowAdHandleCommand::UnhookShow() {
    if (!m_AdHandle) return;
    m_AdHandle->OnShowSuccess().Remove(this, &ShowAdHandleCommand::HandleOnShowSuccess);
    m_AdHandle->OnShowFailure().Remove(this, &ShowAdHandleCommand::HandleOnShowFailure);
}

void ShowAdHandleCommand::DisposeSelf() {
    UnhookShow();
    UnhookLoad();
    m_AdHandle.reset();
    if (auto timer = std::move(m_UpdateHandle)) {
        timer->CancelCall(m_DelayedCompleteId);
        timer->Dispose();
    }
    m_StateHandlerLookup.clear();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
