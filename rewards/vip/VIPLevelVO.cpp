#include "rewards/vip/VIPLevelVO.h"

namespace Vexlo::Common::VIP::Data {

void VIPLevelVO::DeserializeProperties() {
    auto s = Serialization();
    m_Badge = static_cast<VIPConstants::BadgeType>(s->DeserializeElement<int32_t>("badge"));
    m_Progress = s->DeserializeElement<int32_t>("progress");
}

}  // namespace Vexlo::Common::VIP::Data
