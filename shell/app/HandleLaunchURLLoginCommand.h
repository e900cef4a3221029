#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/app/OfflineRetryCommand.h"

namespace Vexlo::Lotto::Command {

class SaveLocalUserDataCommand;

// Reads the link that launched the app: its "promo-key" goes to the promo queue (tracked as a
// launch promo when new) and the player it names is offered to the app context; when that player
// is adopted the player file is saved and the command completes with the save. Offline, it runs
// again 5 seconds later.
class HandleLaunchURLLoginCommand : public OfflineRetryCommand {
public:
    static constexpr char SOURCE[] = "launch_url";

    static void TrackLaunchPromo(const std::string& promo);
    // The URL as the log shows it: up to its query, then the names of its parameters, never their
    // values (they can name the player).
    static std::string Describe(const std::optional<std::string>& url);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSaveComplete();

    std::shared_ptr<SaveLocalUserDataCommand> m_Save;
};

}  // namespace Vexlo::Lotto::Command
