#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "games/keno/records/KenoPreviousDidIWinsVO.h"
#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the previous keno did-I-win drawings, newest first (drawings at the same time in
// no particular order). After an error code the list is none; an entry that is no object fails the
// read.
class LoadPreviousKenoDidIWinsSRVO : public BaseKenoServerDataVO {
public:
    using DrawingList = std::vector<std::shared_ptr<KenoPreviousDidIWinsVO>>;

    std::optional<DrawingList> PreviousDidIWins;

    void DeserializeProperties() override;

private:
    void StoreDrawings(DrawingList drawings) { PreviousDidIWins = std::move(drawings); }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("drawings", &LoadPreviousKenoDidIWinsSRVO::StoreDrawings));
    }
};

}  // namespace Vexlo::Lotto::Data
