#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "games/keno/records/KenoRecentWinnerVO.h"
#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the recent keno winners, newest first (winners at the same time in no particular
// order). After an error code the list is none; an entry that is no object fails the read.
class LoadKenoRecentWinnersSRVO : public BaseKenoServerDataVO {
public:
    using WinnerList = std::vector<std::shared_ptr<KenoRecentWinnerVO>>;

    std::optional<WinnerList> Winners;

    void DeserializeProperties() override;

private:
    void StoreWinners(WinnerList winners) { Winners = std::move(winners); }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("winners", &LoadKenoRecentWinnersSRVO::StoreWinners));
    }
};

}  // namespace Vexlo::Lotto::Data
