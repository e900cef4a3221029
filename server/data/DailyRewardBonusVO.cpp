#include "server/data/DailyRewardBonusVO.h"

namespace Vexlo::Lotto::Data {

void DailyRewardBonusVO::DeserializeProperties() {
    auto s = Serialization();
    BonusName = s->DeserializeElement<std::string>("bonusName");
    BonusType = s->DeserializeElement<int32_t>("bonusAmountType");
    BonusAmount = s->DeserializeElement<uint64_t>("bonusAmount");
    UserConsecutiveDays = s->DeserializeElement<int32_t>("consecutiveDays");
    BonusAvailable = s->DeserializeElement<bool>("bonusAvailable");
}

}  // namespace Vexlo::Lotto::Data
