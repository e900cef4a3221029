#include "path/data/VexloPrizeVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void VexloPrizeVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    // A default claim record is not read, so its texts stay none.
    if (!ClaimInformation) ClaimInformation = Make<ClaimInfoVO>();
    if (!PrizeType) PrizeType = Make<VexloPrizeTypeVO>();
    m_HasCashWin = PrizeValue != 0 || DollarValue != 0;
}

}  // namespace Vexlo::Lotto::Data
