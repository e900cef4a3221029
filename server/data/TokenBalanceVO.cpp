#include "server/data/TokenBalanceVO.h"

namespace Vexlo::Lotto::Data {

void TokenBalanceVO::DeserializeProperties() {
    auto s = Serialization();
    Balance = s->DeserializeElement<uint64_t>("balance");
    CreditTotal = s->DeserializeElement<uint64_t>("earnedAllTime");
}

}  // namespace Vexlo::Lotto::Data
