/*
 * Runs the member function that a table assigns to the handle's current state. Settled states lead
 * straight to Complete; idle and loading ones hook three load events, and the first to arrive goes
 * through HandleLoadComplete. That handler and disposal both unhook, so a finished or disposed
 * command no longer listens to the shared handle.
 */
#include "ads/app/LoadAdHandleCommand.h"

#include "engine/core/Log.h"

namespace Vexlo::Lotto {

using Tarsil::Ads::Handle::AdHandleState;

LoadAdHandleCommand::LoadAdHandleCommand(std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> adHandle,
                                         float adLoadTimeout)
    : m_AdHandle(std::move(adHandle)), m_AdLoadTimeout(adLoadTimeout) {
    CreateLookup();
}

void LoadAdHandleCommand::CreateLookup() {
    // Showing counts as settled here: its load is already over, so there is nothing to wait for.
    m_StateHandlerLookup = {
        {AdHandleState::Timeout, &LoadAdHandleCommand::Complete},
        {AdHandleState::Error, &LoadAdHandleCommand::Complete},
        {AdHandleState::ShowComplete, &LoadAdHandleCommand::Complete},
        {AdHandleState::Showing, &LoadAdHandleCommand::Complete},
        {AdHandleState::LoadComplete, &LoadAdHandleCommand::Complete},
        {AdHandleState::Idle, &LoadAdHandleCommand::LoadAndWait},
        {AdHandleState::Loading, &LoadAdHandleCommand::WaitForLoaded},
    };
}

void LoadAdHandleCommand::ExecuteActual() {
    if (!m_AdHandle) return Complete();
    const AdHandleState state = m_AdHandle->CurrentState();
    const auto it = m_StateHandlerLookup.find(state);
    const bool supported = it != m_StateHandlerLookup.end();
    Engine::Log::Info("[LoadAdHandleCommand] m_AdHandle.CurrentState=" +
                      Tarsil::Ads::Handle::ToString(state));
    Engine::Log::Info(std::string("[LoadAdHandleCommand] isStateSupported=") +
                      (supported ? "True" : "False"));
    // A state without an entry completes the command, since no event would end it later.
    if (!supported) return Complete();
    (this->*(it->second))();
}

void LoadAdHandleCommand::Complete() {
    // A call after disposal or outside EXECUTING does nothing, so a late event cannot complete the
    // command again.
    if (IsDisposed() || State() != Tarsil::Command::CommandStateEnum::EXECUTING) return;
    CompleteCommand();
}

void LoadAdHandleCommand::LoadAndWait() {
    Engine::Log::Info("[LoadAdHandleCommand] LoadAndWait");
    // The listeners must be in place before Load, or a load that ends inside the call would go
    // unheard.
    Hook();
    // The handle may end its load inside this call (an empty waterfall fails at once).
    auto handle = m_AdHandle;
    // Completion may dispose the command and reset m_AdHandle while Load still runs; the local
    // copy keeps the handle alive until it returns.
    handle->Load(m_AdLoadTimeout);
}

void LoadAdHandleCommand::WaitForLoaded() {
    Engine::Log::Info("[LoadAdHandleCommand] WaitForLoaded");
    Hook();
}

void LoadAdHandleCommand::Hook() {
    m_AdHandle->OnLoadSuccess().Add(this, &LoadAdHandleCommand::HandleLoadComplete);
    m_AdHandle->OnLoadFailure().Add(this, &LoadAdHandleCommand::HandleLoadComplete);
    m_AdHandle->OnTimeout().Add(this, &LoadAdHandleCommand::HandleLoadComplete);
}

void LoadAdHandleCommand::Unhook() {
    if (!m_AdHandle) return;
    m_AdHandle->OnLoadSuccess().Remove(this, &LoadAdHandleCommand::HandleLoadComplete);
    m_AdHandle->OnLoadFailure().Remove(this, &LoadAdHandleCommand::HandleLoadComplete);
    m_AdHandle->OnTimeout().Remove(this, &LoadAdHandleCommand::HandleLoadComplete);
}

void LoadAdHandleCommand::HandleLoadComplete() {
    Engine::Log::Info("[LoadAdHandleCommand] HandleLoadComplete");
    Unhook();
    Complete();
}

void LoadAdHandleCommand::DisposeSelf() {
    // Unhook reaches the events through m_AdHandle, so it has to run before the reset.
    Unhook();
    m_AdHandle.reset();
    m_StateHandlerLookup.clear();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto
