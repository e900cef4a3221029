#include "server/net/records/ClaimDailyBonusSRVO.h"

namespace Vexlo::Lotto::Data {

void ClaimDailyBonusSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode != 0) return;
    IsBonusClaimed = Serialization()->DeserializeElement<bool>("bonusClaimed");
}

}  // namespace Vexlo::Lotto::Data
