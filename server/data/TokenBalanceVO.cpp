/*
 * Reads the balance through its field table; this class adds no writing counterpart.
 */
#include "server/data/TokenBalanceVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void TokenBalanceVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
