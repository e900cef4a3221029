#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

void BaseServer20DataVO::DeserializeProperties() {
    auto s = Serialization();
    ErrorCode = s->DeserializeElement<int32_t>("errorCode");
    ErrorDescription = s->DeserializeElement<std::string>("errorDescription");
}

}  // namespace Vexlo::Lotto::Data
