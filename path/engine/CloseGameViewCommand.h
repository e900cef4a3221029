#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"
#include "path/engine/IPathScreen.h"

namespace Vexlo::Lotto::Path {

// Closes a path-game screen inside a flow and completes once it has played out; with no screen it
// completes at once.
class CloseGameViewCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit CloseGameViewCommand(std::shared_ptr<IPathGameView> gameViewController)
        : m_GameViewController(std::move(gameViewController)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandlePlayedOut();

    std::shared_ptr<IPathGameView> m_GameViewController;
};

// Completes at once: the developer keno clock's path check.
class NullWatchCheckKenoPathCommand : public Tarsil::Command::AbstractCommand {
protected:
    void ExecuteActual() override { CompleteCommand(); }
};

}  // namespace Vexlo::Lotto::Path
