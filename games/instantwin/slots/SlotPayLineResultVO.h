/*
 * Holds which pay line won in a spin and what it paid, with a field table that ties both members
 * to their JSON keys.
 */
#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Game {

// One winning pay line of a spin.
class SlotPayLineResultVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t PayLineId = 0;
    int32_t PayoutTotal = 0;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("payLineId", &SlotPayLineResultVO::PayLineId),
                          ReadOnly("payoutTotal", &SlotPayLineResultVO::PayoutTotal));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Game
