/*
 * Registers two console commands whose handlers act through the AppContent singleton. Each one
 * refuses with a printed reason while there is no app menu controller, and otherwise prints its
 * own name before acting, so that line comes ahead of any output of the action.
 */
#include "app/MenuCommands.h"

#include <string>

#include "app/Console.h"
#include "app/Output.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Run {

void AddMenuCommands(Console& console) {
    console.AddCommand(
        "menu", "menu (shows the app menu, as the navigation bar's menu button does)",
        [](const std::string&) {
            // The order matters: || stops at a missing instance, so Instance() is not dereferenced
            // before one exists.
            if (!Lotto::AppContent::InstanceExists() || !Lotto::AppContent::Instance()->AppMenuController()) {
                Say("menu: there is no app menu before sign-in");
                return;
            }
            Say("menu");
            Lotto::AppContent::Instance()->ShowAppMenu();
        });
    console.AddCommand(
        "debug-keno", "debug-keno (the keno path on a debug clock whose draw is a minute ahead)",
        [](const std::string&) {
            // Signed in: the app menu is built after sign-in.
            if (!Lotto::AppContent::InstanceExists() || !Lotto::AppContent::Instance()->AppMenuController()) {
                Say("debug-keno: nobody is signed in yet");
                return;
            }
            Say("debug-keno");
            Lotto::AppContent::Instance()->StartDebugKenoPath();
        });
}

}  // namespace Vexlo::Run
