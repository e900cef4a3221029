#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/app/OfflineRetryCommand.h"

namespace Tarsil::AssetManagement {
class LibraryHandle;
}

namespace Vexlo::Lotto::Command {

// Downloads to disk, in parallel, the libraries the first screens after sign-in need, passing the
// overall progress to the callback on every progress event. A library that fails raises the asset
// manager's library error; the command itself has no failure path. Offline, it runs again 5
// seconds later.
class DownloadInitialBundlesCommand : public OfflineRetryCommand {
public:
    using ProgressCallback = std::function<void(float)>;

    static const std::vector<std::string>& InitialLibraryKeys();

    explicit DownloadInitialBundlesCommand(ProgressCallback progressCallback = nullptr);

    void DisposeHandle();
    void TrackDebugLoadingError(float duration);
    void TrackDebugLoadingProgress();

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleDownloadToDiskProgress();
    void HandleDownloadToDiskComplete();

    ProgressCallback m_ProgressCallback;
    std::shared_ptr<Tarsil::AssetManagement::LibraryHandle> m_LibraryHandle;
};

}  // namespace Vexlo::Lotto::Command
