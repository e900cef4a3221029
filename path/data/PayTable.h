#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One pay-table row: pays Pay for MatchCount matching symbols; MarkupType chooses its layout.
class PayTable : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t Pay = 0;
    int32_t MatchCount = 0;
    std::optional<std::string> MarkupType;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("pay", &PayTable::Pay), ReadOnly("matchCount", &PayTable::MatchCount),
                          ReadOnly("markupType", &PayTable::MarkupType));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
