#pragma once

#include <memory>

#include "results/checkmynumbers/CheckMyNumbersTileEntryData.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// The drawing answer: the drawing of "tile", none when the key is missing. Only "tile" is read.
class CheckMyNumbersEntrySRVO : public Data::BaseServer20DataVO {
public:
    std::shared_ptr<CheckMyNumbersTileEntryData> TilesEntry;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("tile", &CheckMyNumbersEntrySRVO::TilesEntry));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
