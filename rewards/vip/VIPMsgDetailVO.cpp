#include "rewards/vip/VIPMsgDetailVO.h"

namespace Vexlo::Common::VIP::Data {

void VIPMsgDetailVO::DeserializeProperties() {
    auto s = Serialization();
    m_Header = s->DeserializeElement<std::optional<std::string>>("header");
    m_Body = s->DeserializeElement<std::optional<std::string>>("body");
    m_Type = VIPConstants::DetermineMessageType(s->DeserializeElement<std::optional<std::string>>("type"));
    m_Style = s->DeserializeElement<std::optional<std::string>>("style");
}

void VIPMsgDetailVO::SetDefaults() {
    if (!m_Header) m_Header = "";
    if (!m_Body) m_Body = "";
    if (!m_Style) m_Style = "";
}

}  // namespace Vexlo::Common::VIP::Data
