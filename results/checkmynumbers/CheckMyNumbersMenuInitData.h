#pragma once

#include <memory>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "results/checkmynumbers/CheckMyNumbersMenuItemData.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// The menu's games: a list of its own, sharing the items.
class CheckMyNumbersMenuInitData : public Tarsil::Data::TAbstractDataVO {
public:
    using Items = std::vector<std::shared_ptr<CheckMyNumbersMenuItemData>>;

    explicit CheckMyNumbersMenuInitData(const Items& games) : Games(games) {}

    Items Games;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
