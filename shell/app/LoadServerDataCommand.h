#pragma once

#include <functional>
#include <memory>

#include "shell/app/OfflineRetryCommand.h"

namespace Vexlo::Lotto::Net {
class LoadServerDataService;
}

namespace Vexlo::Lotto::Command {

// Loads the app configuration and points the asset manager at the bundle host it names (host +
// asset platform + "/") with the libraries it defines; reports progress 1 and completes. A failed
// call asks for the fatal-error screen and never completes, so the boot stops there. Offline, it
// runs again 5 seconds later.
class LoadServerDataCommand : public OfflineRetryCommand {
public:
    using ProgressCallback = std::function<void(float)>;

    explicit LoadServerDataCommand(ProgressCallback progressCallback = nullptr);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleLoadServerDataServiceSuccess();
    void HandleLoadServerDataServiceFailure();

    ProgressCallback m_ProgressCallback;
    std::shared_ptr<Net::LoadServerDataService> m_Service;
};

}  // namespace Vexlo::Lotto::Command
