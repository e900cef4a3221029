#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One of the player's entries on a lotto card of a drawing.
class CardEntryDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::vector<int32_t> YourNumbers;
    std::vector<int32_t> YourSecondaryNumbers;
    int32_t NumberOfMatches = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("userNumbers", &CardEntryDataVO::YourNumbers),
                          Field("userSecondaryNumbers", &CardEntryDataVO::YourSecondaryNumbers),
                          Field("numberOfMatches", &CardEntryDataVO::NumberOfMatches));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
