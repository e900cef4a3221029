#pragma once

#include <memory>

#include "games/instantwin/slots/SlotPlayResultVO.h"
#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of one slot machine spin: the result, read only when the error code is 0.
class SpinSlotMachineSRVO : public BaseKenoServerDataVO {
public:
    std::shared_ptr<Game::SlotPlayResultVO> Result;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() { return FieldTable(ReadOnly("result", &SpinSlotMachineSRVO::Result)); }
};

}  // namespace Vexlo::Lotto::Data
