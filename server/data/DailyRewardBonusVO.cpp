#include "server/data/DailyRewardBonusVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void DailyRewardBonusVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
