#include "server/net/records/LoadUserTokenBalanceSRVO.h"

namespace Vexlo::Lotto::Data {

void LoadUserTokenBalanceSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode != 0) return;
    TokenBalance = Serialization()->DeserializeElementVO<TokenBalanceVO>("tokenBalance");
}

}  // namespace Vexlo::Lotto::Data
