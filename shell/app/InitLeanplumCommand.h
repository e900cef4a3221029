#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Common::SDK {
class LPDefineActionVO;
class LeanplumManager;
}  // namespace Vexlo::Common::SDK

namespace Vexlo::Lotto::Command {

// Starts the marketing service with the configuration's ids and the device id (the engine's own
// identifier when the device answers none), registers it for tracking and completes once the
// start has succeeded, failed or timed out: the boot goes on either way.
class InitLeanplumCommand : public Tarsil::Command::AbstractCommand {
public:
    // The app's custom message kind: the full-screen marketing dialog.
    static std::shared_ptr<::Vexlo::Common::SDK::LPDefineActionVO> DefineFullScreenLPDialog();

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleDeviceIDAcquired(bool success, const std::string& deviceID);
    void HandleLeanplumInitSuccess();
    void HandleLeanplumInitFailed();
    void HandleLeanplumInitTimeout();
    void Unsubscribe();

    std::shared_ptr<::Vexlo::Common::SDK::LeanplumManager> m_LeanplumManager;
    Engine::ListenerToken m_SuccessListener = 0;
    Engine::ListenerToken m_FailedListener = 0;
    Engine::ListenerToken m_TimeoutListener = 0;
};

}  // namespace Vexlo::Lotto::Command
