#include "server/data/sUserVO.h"

namespace Vexlo::Lotto::Data {

void sUserVO::DeserializeProperties() {
    auto s = Serialization();
    id = s->DeserializeElement<int64_t>("id");
    gmt = s->DeserializeElement<std::string>("gmt");
    oat = s->DeserializeElement<std::string>("oat");
    userType = s->DeserializeElement<int32_t>("userType");
}

}  // namespace Vexlo::Lotto::Data
