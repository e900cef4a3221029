#include "games/keno/records/DailyTokenWinnerPrizeVO.h"

namespace Vexlo::Lotto::Data {

void DailyTokenWinnerPrizeVO::DeserializeProperties() {
    auto s = Serialization();
    Amount = s->DeserializeElement<int32_t>("amount");
    Type = s->DeserializeElement<std::string>("type") == "cash" ? PrizeType::Cash : PrizeType::Tokens;
}

}  // namespace Vexlo::Lotto::Data
