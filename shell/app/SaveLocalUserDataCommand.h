#pragma once

#include <memory>
#include <string>

#include "accounts/signin/LocalUserSaveCommand.h"

namespace Tarsil::AssetManagement {
class AbstractFileSystemInteractionCommand;
}

namespace Vexlo::Lotto::Command {

// Writes the app context's PendingLocalLoadUserData to the player file, replacing it. When the write
// fails because something that is not a player file stands at the path (a folder put there during the
// run), that is set aside as a start would set it aside, with a warning, and the write is made once
// more. A write that fails while the file already holds the very record (a full disk) counts as
// done, with a warning; any other failed write is reported through WasSuccessful only. The sign-in
// flow saves its player through it. An unset local-file key throws from Execute.
class SaveLocalUserDataCommand : public Login::LocalUserSaveCommand {
protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void StartSave();
    void HandleSaveComplete();
    void HandleCheckComplete();

    std::string m_Path;
    std::string m_Text;
    std::string m_Failure;
    bool m_HasSetAside = false;
    std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> m_Save;
    std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> m_Check;
};

}  // namespace Vexlo::Lotto::Command
