/*
 * Fills the 2.0 envelope's code and description from the answer through the field table.
 */
#include "server/net/BaseServer20DataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void BaseServer20DataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
