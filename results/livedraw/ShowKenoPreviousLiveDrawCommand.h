#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Data {
class KenoLiveDrawVO;
}
namespace Vexlo::Lotto::Net {
class LoadKenoDrawingService;
}

namespace Vexlo::Lotto::Command {

// Loads one earlier keno drawing and replays it on the live drawing screen (forced over a drawing
// screen already up). A failed load shows the fatal error with a restart button; keno maintenance
// (104) shows nothing. Completes either way.
class ShowKenoPreviousLiveDrawCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit ShowKenoPreviousLiveDrawCommand(std::shared_ptr<Data::KenoLiveDrawVO> drawVO);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleLoadKenoDrawingSuccess();
    void HandleLoadKenoDrawingFailure();

    std::shared_ptr<Data::KenoLiveDrawVO> m_DrawVO;
    std::shared_ptr<Net::LoadKenoDrawingService> m_Service;
};

}  // namespace Vexlo::Lotto::Command
