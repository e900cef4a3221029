#include "rewards/vip/VIPStatusDataVO.h"

namespace Vexlo::Common::VIP::Data {

using BadgeType = VIPConstants::BadgeType;

BadgeType VIPStatusDataVO::PrevBadge() const {
    if (m_PrevMsgLevel) return m_PrevMsgLevel->Badge();
    if (m_MsgLevel) return m_MsgLevel->Badge();
    return BadgeType::NonPlayer;
}

BadgeType VIPStatusDataVO::NewBadge() const {
    return m_MsgLevel ? m_MsgLevel->Badge() : BadgeType::NonPlayer;
}

std::string VIPStatusDataVO::HeaderMsg() const {
    return DoMessageDetailsExist() ? m_MsgLevel->Detail()->Header().value_or("") : "";
}

std::string VIPStatusDataVO::BodyMsg() const {
    return DoMessageDetailsExist() ? m_MsgLevel->Detail()->Body().value_or("") : "";
}

VIPConstants::MessageType VIPStatusDataVO::MsgType() const {
    return DoMessageDetailsExist() ? m_MsgLevel->Detail()->Type() : VIPConstants::MessageType::None;
}

void VIPStatusDataVO::DeserializeProperties() {
    auto s = Serialization();
    m_ActivityToday = s->DeserializeElement<bool>("act");
    m_Level = s->DeserializeElement<int32_t>("level");
    m_Badge = static_cast<BadgeType>(s->DeserializeElement<int32_t>("badge"));
    m_Alert = static_cast<AlertType>(s->DeserializeElement<int32_t>("alert"));
    m_MsgLevel = s->DeserializeElementVO<VIPMsgVO>("msg");
    m_PrevMsgLevel = s->DeserializeElementVO<VIPLevelVO>("prev");
    m_IsVIP = static_cast<int32_t>(m_Badge) > 1;
    if (m_MsgLevel) m_DoMessagesExist = true;
}

void VIPStatusDataVO::SetDefaults() {
    if (m_MsgLevel) m_DoMessagesExist = true;
}

}  // namespace Vexlo::Common::VIP::Data
