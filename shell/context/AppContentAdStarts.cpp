/*
 * Supplies the start-up commands for three ad SDKs. Each getter makes a new Android command and
 * returns it without executing it, so the caller decides when it runs.
 */
#include "ads/app/InitAdSdkCommands.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

std::shared_ptr<Tarsil::Command::ICommand> AppContent::GetInitVungleCommand() const {
    return Make<Gandrel::Command::AndroidnitVungleCommand>();
}

std::shared_ptr<Tarsil::Command::ICommand> AppContent::GetInitAppLovinCommand() const {
    return Make<Gandrel::Command::AndroidInitAppLovinCommand>();
}

std::shared_ptr<Tarsil::Command::ICommand> AppContent::GetInitTapjoyCommand() const {
    return Make<Gandrel::Command::AndroidInitTapjoyCommand>();
}

}  // namespace Vexlo::Lotto
