#pragma once

#include <memory>
#include <string>

#include "shell/app/OfflineRetryCommand.h"

namespace Tarsil::AssetManagement {
class AbstractFileSystemInteractionCommand;
}

namespace Vexlo::Lotto::Command {

// Reads the saved player into the app context's PendingLocalLoadUserData: the record read, or an
// empty record when the file is missing or cannot be read. A file that cannot be read in full
// gives an empty record, never a half-read one, and is first kept aside under the name of
// UNREADABLE_SUFFIX (one copy, the latest), so that the next save cannot destroy it; something there
// that is not a readable file (a folder, a link, a FIFO) is moved there whole. Offline, it runs again
// 5 seconds later. An unset local-file key throws from Execute.
class LoadLocalUserDataCommand : public OfflineRetryCommand {
public:
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleLoadComplete();
    void HandleKeptAside();
    // Moves what stands at the path aside (or, failing that, removes it) and completes with an empty
    // record.
    void SetAside(const std::string& why);

    std::string m_Path;
    std::string m_Reason;  // why the file could not be read, reported once it is kept aside
    std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> m_Load;
    std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> m_KeepAside;
};

}  // namespace Vexlo::Lotto::Command
