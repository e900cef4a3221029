#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// A pay-table row of a board game: pays Amount for the result Name. A PrizeType of "MONETARY" or
// "Cash" means cash, any other value tokens.
class PathGamePaytableElemenVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::optional<std::string> Name;
    std::optional<std::string> PrizeType;
    int32_t Amount = 0;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("name", &PathGamePaytableElemenVO::Name),
                          ReadOnly("prizeType", &PathGamePaytableElemenVO::PrizeType),
                          ReadOnly("amount", &PathGamePaytableElemenVO::Amount));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
