#include "rewards/vip/VexloLevelVO.h"

namespace Vexlo::Lotto::Data {

void VexloLevelVO::DeserializeProperties() {
    auto s = Serialization();
    TokenAmount = s->DeserializeElement<uint64_t>("tokenAmount");
    Name = s->DeserializeElement<std::string>("name");
}

}  // namespace Vexlo::Lotto::Data
