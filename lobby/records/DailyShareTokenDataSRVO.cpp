#include "lobby/records/DailyShareTokenDataSRVO.h"

namespace Vexlo::Lotto::Data {

void DailyShareTokenDataSRVO::DeserializeProperties() {
    TokenAward = Serialization()->DeserializeElement<uint64_t>("tokenAward");
}

}  // namespace Vexlo::Lotto::Data
