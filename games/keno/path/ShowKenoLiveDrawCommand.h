#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}
namespace Vexlo::Lotto::Net {
class LoadKenoDrawingService;
}
namespace Vexlo::Lotto::UI {
class ViewLiveDrawingController;
}

namespace Vexlo::Keno {

class IKenoController;

// The keno path's way to the contest's drawing: while the drawing is more than 15 s away the
// countdown screen shows (behind the loader while it loads) until the clock's draw event; then the
// drawing is loaded and shown live, and the command completes when that screen has played out.
// A failed load, or keno maintenance (104), completes without a drawing.
class ShowKenoLiveDrawCommand : public Tarsil::Command::AbstractCommand {
public:
    static constexpr float PRE_DRAW_SECONDS = 15;

    explicit ShowKenoLiveDrawCommand(std::shared_ptr<IKenoController> kenoController);

    const std::shared_ptr<Lotto::UI::ViewLiveDrawingController>& LiveDrawing() const {
        return m_ViewLiveDrawingController;
    }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void ShowPreLiveDraw();
    void HandlePreLiveDrawShown();
    void HandleDraw();
    void ShowLiveDraw();
    void HandleLoadSuccess();
    void HandleLoadFailure();
    void HandleLiveDrawPlayedOut();
    void UnhookDraw();

    std::shared_ptr<IKenoController> m_KenoController;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_LiveDrawSequence;
    std::shared_ptr<Lotto::UI::ViewLiveDrawingController> m_ViewLiveDrawingController;
    std::shared_ptr<Lotto::Net::LoadKenoDrawingService> m_Service;
    Engine::ListenerToken m_DrawToken = 0;
    Engine::ListenerToken m_PlayOutToken = 0;
};

}  // namespace Vexlo::Keno
