/*
 * Reads the player's VIP standing, derives two flags from it and answers questions about the
 * pending message, with neutral values where parts are absent. The flags come after the field read
 * because they depend on its results.
 */
#include "rewards/vip/VIPStatusDataVO.h"

#include "framework/data/FieldTableSerialization.h"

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
    Tarsil::Data::ReadFields(*this, Fields());
    // Above 1 means VIP (2) or VIPElite (3); Player (1) and NonPlayer (0) give false.
    m_IsVIP = static_cast<int32_t>(m_Badge) > 1;
    if (m_MsgLevel) m_DoMessagesExist = true;
}

// Covers an object filled through the setters; without a message the flag keeps its value.
void VIPStatusDataVO::SetDefaults() {
    if (m_MsgLevel) m_DoMessagesExist = true;
}

}  // namespace Vexlo::Common::VIP::Data
