#include "server/data/MergedAccountVO.h"

namespace Vexlo::Lotto::Data {

void MergedAccountVO::SerializeProperties() {
    auto s = Serialization();
    s->SerializeElementVO("deletedAccount", m_voDeletedAccount);
    s->SerializeElementVO("finalAccount", m_voFinalAccount);
}

void MergedAccountVO::DeserializeProperties() {
    auto s = Serialization();
    m_voDeletedAccount = s->DeserializeElementVO<MergedAccountDetailsVO>("deletedAccount");
    m_voFinalAccount = s->DeserializeElementVO<MergedAccountDetailsVO>("finalAccount");
}

}  // namespace Vexlo::Lotto::Data
