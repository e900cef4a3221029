#pragma once

#include "games/keno/path/AbstractKenoPathNodeCommand.h"

namespace Vexlo::Keno {

// The node after the last: marks this node's path complete and ends a second later.
class KenoPathNodePathCompleteCommand : public AbstractKenoPathNodeCommand {
public:
    static constexpr float COMPLETE_DELAY_SECONDS = 1.0f;

    using AbstractKenoPathNodeCommand::AbstractKenoPathNodeCommand;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    uint32_t m_CompleteCallID = 0;
};

}  // namespace Vexlo::Keno
