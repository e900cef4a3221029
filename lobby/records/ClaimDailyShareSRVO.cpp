#include "lobby/records/ClaimDailyShareSRVO.h"

namespace Vexlo::Lotto::Data {

void ClaimDailyShareSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode != 0) return;
    TokenData = Serialization()->DeserializeElementVO<DailyShareTokenDataSRVO>("tokenData");
}

}  // namespace Vexlo::Lotto::Data
