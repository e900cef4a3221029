/*
 * Takes an ad handle from whatever state it is found in to the end of the command. ExecuteActual
 * picks one action from the state table; from then on the handle's events or the wait timer drive
 * the command. Each event handler removes its hooks before it calls HandleLoaded or
 * HandleShowEnded, so a subclass can load or show again from there without being hooked twice. The
 * endings chosen here go through Complete.
 */
#include "ads/app/AbstractShowAdHandleCommand.h"

#include "ads/app/AdSettings.h"
#include "engine/core/Log.h"
#include "framework/core/UpdateHandle.h"

namespace Vexlo::Lotto {

using Tarsil::Ads::Handle::AdHandleState;

// StepNames holds bare character pointers, so the texts have to outlive the command, as string
// literals do. The three finished states lead straight to Complete: a handle that has already been
// shown is not shown again.
AbstractShowAdHandleCommand::AbstractShowAdHandleCommand(
    std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> adHandle, bool skipIfNotReady, StepNames names)
    : m_AdHandle(std::move(adHandle)), m_SkipIfNotReady(skipIfNotReady), m_Names(names) {
    m_StateHandlerLookup = {
        {AdHandleState::Timeout, &AbstractShowAdHandleCommand::Complete},
        {AdHandleState::Error, &AbstractShowAdHandleCommand::Complete},
        {AdHandleState::ShowComplete, &AbstractShowAdHandleCommand::Complete},
        {AdHandleState::Idle, &AbstractShowAdHandleCommand::MaybeLoadAndWait},
        {AdHandleState::Loading, &AbstractShowAdHandleCommand::MaybeWaitForLoaded},
        {AdHandleState::Showing, &AbstractShowAdHandleCommand::HandleStateShowing},
        {AdHandleState::LoadComplete, &AbstractShowAdHandleCommand::HandleStateLoaded},
    };
}

// Nothing is put between tag and line, so the tag has to bring its own separator.
void AbstractShowAdHandleCommand::Write(const std::string& line) const {
    Engine::Log::Info(m_Names.tag + line);
}

void AbstractShowAdHandleCommand::ExecuteActual() {
    if (!m_AdHandle) return Complete();
    // The state is read once, before PrepareHandle. The action that runs is the one for this
    // state, even if PrepareHandle changes the handle in between.
    const AdHandleState state = m_AdHandle->CurrentState();
    const auto it = m_StateHandlerLookup.find(state);
    const bool supported = it != m_StateHandlerLookup.end();
    Write("m_AdHandle.CurrentState=" + Tarsil::Ads::Handle::ToString(state));
    Write(std::string("isStateSupported=") + (supported ? "True" : "False"));
    if (!supported) return Complete();
    PrepareHandle();
    (this->*(it->second))();
}

void AbstractShowAdHandleCommand::Complete() {
    // An ending may arrive when the command is already completed or disposed, for instance after a
    // subclass callback has ended it. It is then ignored, so CompleteCommand runs only for a
    // command still executing.
    if (IsDisposed() || State() != Tarsil::Command::CommandStateEnum::EXECUTING) return;
    CompleteCommand();
}

const std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle>& AbstractShowAdHandleCommand::Timer() {
    if (!m_UpdateHandle && !IsDisposed())
        m_UpdateHandle = Tarsil::DelayedExecution::UpdateHandle::Create(m_Names.timer);
    return m_UpdateHandle;
}

// --- Loading -------------------------------------------------------------------------------------

void AbstractShowAdHandleCommand::MaybeLoadAndWait() {
    Write("MaybeLoadAndWait");
    // With the skip flag an idle handle ends the command without any load being started.
    if (m_SkipIfNotReady && m_AdHandle->CurrentState() != AdHandleState::LoadComplete) {
        Write("-- SKIP MaybeLoadAndWait");
        return Complete();
    }
    LoadAd();
}

void AbstractShowAdHandleCommand::LoadAd() {
    Write("LoadAd");
    // Hooked before Load, which may answer before it returns; that answer would otherwise be
    // missed.
    HookLoad();
    // An answer during Load can complete and dispose this command, which resets m_AdHandle. The
    // local copy keeps the handle alive until Load has returned. ShowAd does the same for Show.
    auto handle = m_AdHandle;
    handle->Load(AdSettings::AdLoadTimeoutSeconds());
}

void AbstractShowAdHandleCommand::MaybeWaitForLoaded() {
    Write("MaybeWaitForLoaded");
    if (m_SkipIfNotReady && m_AdHandle->CurrentState() != AdHandleState::LoadComplete) {
        Write("-- SKIP MaybeWaitForLoaded");
        return Complete();
    }
    HookLoad();
    // Someone else's load may have no time-out (the path preloads without one): a silent network
    // must not hold the caller, so wait only as long as a load of our own could take.
    if (const auto& timer = Timer())
        m_WaitTimeoutId = timer->CallLaterSeconds(AdSettings::AdLoadTimeoutSeconds(),
                                                  Engine::Bound(this, [this] { HandleWaitTimedOut(); }));
}

void AbstractShowAdHandleCommand::HandleWaitTimedOut() {
    // Cleared first because this call is the one now running: UnhookLoad then finds no id and does
    // not try to cancel it.
    m_WaitTimeoutId = 0;
    Write("HandleWaitTimedOut");
    UnhookLoad();
    Complete();
}

void AbstractShowAdHandleCommand::HandleOnLoadSuccess() {
    Write(m_Names.loadSuccess);
    // Also cancels the wait timer, which could otherwise complete the command in the middle of the
    // show.
    UnhookLoad();
    HandleLoaded();
}

void AbstractShowAdHandleCommand::HandleOnLoadFailure() {
    // Reached from the handle's time-out event too, so a time-out is logged under the failure
    // name.
    Write(m_Names.loadFailure);
    UnhookLoad();
    Complete();
}

void AbstractShowAdHandleCommand::HandleStateLoaded() {
    Write("HandleStateLoaded");
    HandleLoaded();
}

// --- Showing -------------------------------------------------------------------------------------

void AbstractShowAdHandleCommand::ShowAd() {
    Write("ShowAd");
    HookShow();
    auto handle = m_AdHandle;
    handle->Show();
}

void AbstractShowAdHandleCommand::HandleStateShowing() {
    Write("HandleStateShowing");
    // The show was started elsewhere, so the command only listens for its end and does not call
    // Show. No time limit is set here, unlike the wait for a load.
    HookShow();
}

void AbstractShowAdHandleCommand::HandleOnShowSuccess() {
    Write(m_Names.showSuccess);
    UnhookShow();
    HandleShowEnded(true);
}

void AbstractShowAdHandleCommand::HandleOnShowFailure() {
    Write(m_Names.showFailure);
    UnhookShow();
    HandleShowEnded(false);
}

// --- Handle events -------------------------------------------------------------------------------

void AbstractShowAdHandleCommand::HookLoad() {
    m_AdHandle->OnLoadSuccess().Add(this, &AbstractShowAdHandleCommand::HandleOnLoadSuccess);
    m_AdHandle->OnLoadFailure().Add(this, &AbstractShowAdHandleCommand::HandleOnLoadFailure);
    m_AdHandle->OnTimeout().Add(this, &AbstractShowAdHandleCommand::HandleOnLoadFailure);
}

void AbstractShowAdHandleCommand::UnhookLoad() {
    // Stands before the handle check so that a pending call is cancelled even without a handle. An
    // id of 0 means that no call is pending.
    if (m_UpdateHandle && m_WaitTimeoutId) m_UpdateHandle->CancelCall(m_WaitTimeoutId);
    m_WaitTimeoutId = 0;
    if (!m_AdHandle) return;
    m_AdHandle->OnLoadSuccess().Remove(this, &AbstractShowAdHandleCommand::HandleOnLoadSuccess);
    m_AdHandle->OnLoadFailure().Remove(this, &AbstractShowAdHandleCommand::HandleOnLoadFailure);
    m_AdHandle->OnTimeout().Remove(this, &AbstractShowAdHandleCommand::HandleOnLoadFailure);
}

void AbstractShowAdHandleCommand::HookShow() {
    m_AdHandle->OnShowSuccess().Add(this, &AbstractShowAdHandleCommand::HandleOnShowSuccess);
    m_AdHandle->OnShowFailure().Add(this, &AbstractShowAdHandleCommand::HandleOnShowFailure);
}

void AbstractShowAdHandleCommand::UnhookShow() {
    if (!m_AdHandle) return;
    m_AdHandle->OnShowSuccess().Remove(this, &AbstractShowAdHandleCommand::HandleOnShowSuccess);
    m_AdHandle->OnShowFailure().Remove(this, &AbstractShowAdHandleCommand::HandleOnShowFailure);
}

void AbstractShowAdHandleCommand::DisposeSelf() {
    // Unhooking comes first, as it needs both the handle and the timer that the next lines give
    // up.
    UnhookShow();
    UnhookLoad();
    m_AdHandle.reset();
    if (auto timer = std::move(m_UpdateHandle)) timer->Dispose();
    m_StateHandlerLookup.clear();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
