#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/app/OfflineRetryCommand.h"

namespace Tarsil::AssetManagement {
class LibraryHandle;
}

namespace Vexlo::Lotto::Command {

// Deletes from disk the libraries that the configuration lists as outdated (the main list, then
// the path list), so that they are downloaded afresh when next needed. Completes at once when
// both lists are empty. Offline, it runs again 5 seconds later.
class WipeCachedBundlesCommand : public OfflineRetryCommand {
public:
    // The non-empty keys of a comma-separated list, without their surrounding blanks.
    static std::vector<std::string> SplitLibraryKeys(const std::string& list);

    void DisposeHandle();

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleDeleteFromDiskComplete();

    std::shared_ptr<Tarsil::AssetManagement::LibraryHandle> m_LibraryHandle;
};

}  // namespace Vexlo::Lotto::Command
