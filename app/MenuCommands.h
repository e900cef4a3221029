#pragma once

namespace Vexlo::Run {

class Console;

// The console's "menu" command: shows the app menu as the navigation bar's menu button does, so
// its items can be tapped by their text even while the bar is not on screen.
void AddMenuCommands(Console& console);

}  // namespace Vexlo::Run
