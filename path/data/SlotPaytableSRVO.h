#pragma once

#include <memory>
#include <vector>

#include "path/data/SlotPaytableDataVO.h"
#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the slots service's pay-table call: the machines' pay tables when the error code
// is 0, else an empty list.
class SlotPaytableSRVO : public BaseKenoServerDataVO {
public:
    std::vector<std::shared_ptr<Data::SlotPaytableDataVO>> SlotPaytableDataVO;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("data", &SlotPaytableSRVO::SlotPaytableDataVO));
    }
};

}  // namespace Vexlo::Lotto::Data
