/*
 * Holds one bingo card read from JSON, with a static table tying each key to a member.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "path/data/VoravAveviCardSquaresPathElementVO.h"

namespace Vexlo::Lotto::Data {

// A bingo card: Width by Height squares.
class VoravAveviCardPathElementVO : public Tarsil::Data::TAbstractDataVO {
public:
    // Stays nullopt when the key is missing.
    std::optional<std::string> Paytable;
    int32_t Width = 0;
    int32_t Height = 0;
    // Nothing here ties the length to Width times Height: a 5 by 5 card sent with two squares
    // holds two.
    std::vector<std::shared_ptr<VoravAveviCardSquaresPathElementVO>> Squares;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("payTable", &VoravAveviCardPathElementVO::Paytable),
                          ReadOnly("width", &VoravAveviCardPathElementVO::Width),
                          ReadOnly("height", &VoravAveviCardPathElementVO::Height),
                          ReadOnly("squares", &VoravAveviCardPathElementVO::Squares));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
