#pragma once

#include <memory>

#include "games/instantwin/slots/SlotMachineVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the slot machine load: the machine, read whatever the error code.
class GetSlotMachineSRVO : public BaseServer20DataVO {
public:
    std::shared_ptr<Game::SlotMachineVO> SlotMachineVO;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("machine", &GetSlotMachineSRVO::SlotMachineVO));
    }
};

}  // namespace Vexlo::Lotto::Data
