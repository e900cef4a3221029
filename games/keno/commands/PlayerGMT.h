#pragma once

#include <optional>
#include <string>

namespace Vexlo::Keno::Command {

// The signed-in player's id for a call, none when no one is signed in.
std::optional<std::string> PlayerGMT();

}  // namespace Vexlo::Keno::Command
