#pragma once

#include <memory>

#include "accounts/signin/LocalUserSaveCommand.h"

namespace Tarsil::AssetManagement {
class AbstractFileSystemInteractionCommand;
}

namespace Vexlo::Lotto::Command {

// Writes the app context's PendingLocalLoadUserData to the player file, replacing it. A failed
// write is reported through WasSuccessful only; nothing retries it. The sign-in flow saves its
// player through it. An unset local-file key
// throws from Execute.
class SaveLocalUserDataCommand : public Login::LocalUserSaveCommand {
protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSaveComplete();

    std::shared_ptr<Tarsil::AssetManagement::AbstractFileSystemInteractionCommand> m_Save;
};

}  // namespace Vexlo::Lotto::Command
