#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One square of a bingo card: its number, and whether it is matched.
class VoravAveviCardSquaresPathElementVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t CardNumber = 0;
    bool IsWinner = false;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("value", &VoravAveviCardSquaresPathElementVO::CardNumber),
                          ReadOnly("matched", &VoravAveviCardSquaresPathElementVO::IsWinner));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
