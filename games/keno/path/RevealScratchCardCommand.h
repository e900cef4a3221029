#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Scratch {
class ViewScratchCardControllerNew;
}

namespace Vexlo::Keno {

// Switches the scratch card's input off and reveals it; completes when the card raises
// OnSubmitReady.
class RevealScratchCardCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit RevealScratchCardCommand(std::shared_ptr<Lotto::Scratch::ViewScratchCardControllerNew> view)
        : m_ViewController(std::move(view)) {}

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Lotto::Scratch::ViewScratchCardControllerNew> m_ViewController;
    Engine::ListenerToken m_Token = 0;
};

}  // namespace Vexlo::Keno
