#pragma once

#include <cstdint>

#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Net {

// The answer of the slot machine's coin top-up, read whatever the error code: the coins granted
// and the player's score after the call.
class SlotMachineMoreCoinsSRVO : public Data::BaseKenoServerDataVO {
public:
    int32_t UpdatedScore = 0;
    int32_t ScoreDebited = 0;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("updatedScore", &SlotMachineMoreCoinsSRVO::UpdatedScore),
                          ReadOnly("scoreDebited", &SlotMachineMoreCoinsSRVO::ScoreDebited));
    }
};

}  // namespace Vexlo::Lotto::Net
