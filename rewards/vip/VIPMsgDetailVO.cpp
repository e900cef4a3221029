/*
 * Reads a message's texts through the field table and its kind separately, and replaces absent
 * texts on request.
 */
#include "rewards/vip/VIPMsgDetailVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Common::VIP::Data {

void VIPMsgDetailVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    // The kind arrives as a word and has to be translated before it fits m_Type.
    m_Type = VIPConstants::DetermineMessageType(
        Serialization()->DeserializeElement<std::optional<std::string>>("type"));
}

void VIPMsgDetailVO::SetDefaults() {
    if (!m_Header) m_Header = "";
    if (!m_Body) m_Body = "";
    if (!m_Style) m_Style = "";
}

}  // namespace Vexlo::Common::VIP::Data
