#pragma once

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Login {

// What the sign-in flow runs to save the pending player to the device: a command that tells, once
// complete, whether the write succeeded. The flow gets its save command from
// ZombluUserLoginUtil::SaveCommandFactory; the app's is SaveLocalUserDataCommand.
class LocalUserSaveCommand : public Tarsil::Command::AbstractCommand {
public:
    bool WasSuccessful = false;
};

}  // namespace Vexlo::Lotto::Login
