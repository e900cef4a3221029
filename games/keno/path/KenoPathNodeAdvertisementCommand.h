#pragma once

#include <memory>

#include "games/keno/path/AbstractKenoPathNodeCommand.h"

namespace Tarsil::Ads::Handle {
class IAdHandle;
}

namespace Vexlo::Keno {

// An ad between two nodes: shows the loader, then the node's placement. The loader stays up for
// whatever comes next to hide.
class KenoPathNodeAdvertisementCommand : public AbstractKenoPathNodeCommand {
public:
    using AbstractKenoPathNodeCommand::AbstractKenoPathNodeCommand;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_Sequence;
    std::shared_ptr<Tarsil::Ads::Handle::IAdHandle> m_AdHandle;
};

}  // namespace Vexlo::Keno
