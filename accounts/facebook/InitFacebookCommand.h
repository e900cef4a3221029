#pragma once

#include <functional>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Facebook {

// The boot step that starts the social SDK. It waits in 5-second periods while offline and completes
// once the manager reports the SDK initialised; a failed start ends on the manager's fatal screen,
// so the command never completes then.
class InitFacebookCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit InitFacebookCommand(std::function<void(float)> progressCallback = nullptr);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Initialize();
    void HandleFacebookInitSuccess();

    std::function<void(float)> m_ProgressCallback;
};

}  // namespace Vexlo::Lotto::Facebook
