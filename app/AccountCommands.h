#pragma once

namespace Vexlo::Run {

class Console;

// The console's account commands: "account" opens the e-mail account entry as the app menu's
// account item does, "page LINK" has the in-app browser's open page follow a link (a message link
// such as "app://regcomplete/?gmt=...", as the page would send it), "player" prints the signed-in player.
void AddAccountCommands(Console& console);

}  // namespace Vexlo::Run
