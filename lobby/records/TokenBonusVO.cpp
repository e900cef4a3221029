/*
 * HasValue is derived after the fields are read, since it depends on the new TokenAward; a
 * negative award counts as none, like 0.
 */
#include "lobby/records/TokenBonusVO.h"

#include <utility>

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

TokenBonusVO::TokenBonusVO(std::optional<std::string> message, int32_t tokenAward)
    : Copy(std::move(message)), TokenAward(tokenAward), HasValue(tokenAward > 0) {}

void TokenBonusVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    HasValue = TokenAward > 0;
}

}  // namespace Vexlo::Lotto::Data
