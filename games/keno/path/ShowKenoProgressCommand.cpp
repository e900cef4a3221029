/*
 * Sends the HUD a request for the progress bar and waits for its answer, with the command itself
 * acting as the mediator client. ExecuteActual registers and sends, ReceiveMessage picks out the
 * answer and completes. m_IsRegistered ties these to Unregister, which both ReceiveMessage and
 * DisposeSelf call.
 */
#include "games/keno/path/ShowKenoProgressCommand.h"

#include "assets/services/BaseMediator.h"
#include "assets/services/IMediator.h"
#include "assets/services/MediatorConstants.h"
#include "engine/core/Log.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

using Lotto::Data::MediatorConstants;

void ShowKenoProgressCommand::ExecuteActual() {
    Engine::Log::Info("SHOWING KENO PROGRESS");
    const auto& mediator = Lotto::AppContent::Instance()->HUDMediator();
    if (!mediator) return CompleteCommand();
    mediator->Register(std::dynamic_pointer_cast<Lotto::Mediator::IMediatorClient>(shared_from_this()));
    // Set before the send: if the answer arrives inside that call, Unregister must already see
    // true or it would return early and leave the command registered.
    m_IsRegistered = true;
    SendMessage(*mediator, MediatorConstants::SHOW_KENO_HUD_PROGRESS_BAR, {});
}

bool ShowKenoProgressCommand::SendMessage(Lotto::Mediator::IMediator& mediator, const std::string& message,
                                          const Lotto::Mediator::MessageData& data) {
    return mediator.DistributeMessage(this, message, data);
}

// Returns true just for the answer that completes the command; other messages, and an answer
// outside the executing state, give false.
bool ShowKenoProgressCommand::ReceiveMessage(const std::string& message,
                                             const Lotto::Mediator::MessageData&) {
    if (message != MediatorConstants::KENO_HUD_PROGRESS_UPDATE_COMPLETE) return false;
    if (IsDisposed() || State() != Tarsil::Command::CommandStateEnum::EXECUTING) return false;
    Unregister();
    CompleteCommand();
    return true;
}

// The flag is cleared first, so the call from DisposeSelf after a normal completion does nothing.
void ShowKenoProgressCommand::Unregister() {
    if (!m_IsRegistered) return;
    m_IsRegistered = false;
    if (Lotto::AppContent::InstanceExists())
        if (const auto& mediator = Lotto::AppContent::Instance()->HUDMediator()) mediator->Unregister(this);
}

void ShowKenoProgressCommand::DisposeSelf() {
    Unregister();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
