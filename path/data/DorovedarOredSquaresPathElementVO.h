#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One square of a crossword card: its letter and how it is matched.
class DorovedarOredSquaresPathElementVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::optional<std::string> Letter;
    int32_t MatchedStatus = 0;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("letter", &DorovedarOredSquaresPathElementVO::Letter),
                          ReadOnly("matchedStatus", &DorovedarOredSquaresPathElementVO::MatchedStatus));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
