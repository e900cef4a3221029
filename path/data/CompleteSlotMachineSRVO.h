#pragma once

#include <cstdint>

#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the slot machine's finish: the final score and the tokens paid for it, read only
// when the error code is 0.
class CompleteSlotMachineSRVO : public BaseKenoServerDataVO {
public:
    int32_t FinalScore = 0;
    uint64_t TokenPayout = 0;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("finalScore", &CompleteSlotMachineSRVO::FinalScore),
                          ReadOnly("tokenPayout", &CompleteSlotMachineSRVO::TokenPayout));
    }
};

}  // namespace Vexlo::Lotto::Data
