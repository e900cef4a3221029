#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Keno {

class IKenoController;
class KenoPathNodeVO;

// Base of the keno path commands: they run against the app's keno clock.
class AbstractKenoPathCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit AbstractKenoPathCommand(std::shared_ptr<IKenoController> kenoController);

    bool HasTimeForNextNode() const;
    // The node is already stopped: a flag that ends or leaves the path is set (a cheating verdict
    // does not count here).
    static bool EarlyOut(const std::shared_ptr<KenoPathNodeVO>& node);

protected:
    void DisposeSelf() override;

    std::shared_ptr<IKenoController> m_KenoController;
};

}  // namespace Vexlo::Keno
