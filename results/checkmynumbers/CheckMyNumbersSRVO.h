#pragma once

#include <memory>
#include <vector>

#include "results/checkmynumbers/CheckMyNumbersMenuItemData.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// The menu answer: one item per game tile, in the server's order. Only "tiles" is read: the
// envelope's error code stays 0, so every readable answer is accepted.
class CheckMyNumbersSRVO : public Data::BaseServer20DataVO {
public:
    std::vector<std::shared_ptr<CheckMyNumbersMenuItemData>> Tiles;

    static constexpr auto Fields() { return FieldTable(ReadOnly("tiles", &CheckMyNumbersSRVO::Tiles)); }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
