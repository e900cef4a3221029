#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"
#include "path/engine/IPathScreen.h"

namespace Vexlo::Lotto::Path {

// Shows a screen of another subsystem inside a flow and completes once it has played out; with no
// screen (the factory gives none) it completes at once.
class ShowPathScreenCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit ShowPathScreenCommand(std::function<std::shared_ptr<IPathScreen>()> make);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Unhook();

    std::function<std::shared_ptr<IPathScreen>()> m_Make;
    std::shared_ptr<IPathScreen> m_Screen;
    Engine::ListenerToken m_Token = 0;
};

}  // namespace Vexlo::Lotto::Path
