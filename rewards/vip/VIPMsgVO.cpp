#include "rewards/vip/VIPMsgVO.h"

namespace Vexlo::Common::VIP::Data {

void VIPMsgVO::DeserializeProperties() {
    VIPLevelVO::DeserializeProperties();
    auto s = Serialization();
    m_Id = s->DeserializeElement<std::optional<std::string>>("id");
    m_Detail = s->DeserializeElementVO<VIPMsgDetailVO>("detail");
}

void VIPMsgVO::SetDefaults() {
    if (!m_Id) m_Id = "";
    if (!m_Detail) m_Detail = Make<VIPMsgDetailVO>();
}

}  // namespace Vexlo::Common::VIP::Data
