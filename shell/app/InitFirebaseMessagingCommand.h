#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Platform::Push {
class NativePushUtilsStandIn;
}

namespace Vexlo::Lotto::Command {

// Listens for the push service's registration token and completes at once. The token is neither
// kept nor sent: the marketing service registers for push itself. Disposing the command (as its
// completion does) unsubscribes.
class InitFirebaseMessagingCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleTokenReceived();
    void Unsubscribe();

    std::weak_ptr<Platform::Push::NativePushUtilsStandIn> m_Push;
    Engine::ListenerToken m_TokenListener = 0;
};

}  // namespace Vexlo::Lotto::Command
