#include "server/data/MergedAccountDetailsVO.h"

namespace Vexlo::Lotto::Data {

void MergedAccountDetailsVO::SerializeProperties() {
    auto s = Serialization();
    s->SerializeElement("email", m_strEmail);
    s->SerializeElement("level", m_nLevel);
    s->SerializeElement("chipTotal", m_nChipTotal);
}

void MergedAccountDetailsVO::DeserializeProperties() {
    auto s = Serialization();
    m_strEmail = s->DeserializeElement<std::string>("email");
    m_nLevel = s->DeserializeElement<int32_t>("level");
    m_nChipTotal = s->DeserializeElement<int32_t>("chipTotal");
}

}  // namespace Vexlo::Lotto::Data
