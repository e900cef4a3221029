#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "games/keno/records/KenoPreviousDrawingVO.h"
#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the previous keno drawings, in the server's order. After an error code the list is
// none.
class LoadPreviousKenoDrawingsSRVO : public BaseKenoServerDataVO {
public:
    using DrawingList = std::vector<std::shared_ptr<KenoPreviousDrawingVO>>;

    std::optional<DrawingList> PreviousDrawings;

    void DeserializeProperties() override;

private:
    void StoreDrawings(DrawingList drawings) { PreviousDrawings = std::move(drawings); }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("drawings", &LoadPreviousKenoDrawingsSRVO::StoreDrawings));
    }
};

}  // namespace Vexlo::Lotto::Data
