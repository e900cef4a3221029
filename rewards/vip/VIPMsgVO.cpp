/*
 * Reads a message as a tier with an id and a detail added.
 */
#include "rewards/vip/VIPMsgVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Common::VIP::Data {

void VIPMsgVO::DeserializeProperties() {
    // This class's Fields() hides the level's, so without this call badge and progress would stay
    // unread.
    VIPLevelVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

void VIPMsgVO::SetDefaults() {
    if (!m_Id) m_Id = "";
    if (!m_Detail) m_Detail = Make<VIPMsgDetailVO>();
}

}  // namespace Vexlo::Common::VIP::Data
