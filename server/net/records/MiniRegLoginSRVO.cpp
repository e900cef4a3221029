#include "server/net/records/MiniRegLoginSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void MiniRegLoginSRVO::DeserializeProperties() {
    BaseServerDataVO::DeserializeProperties();
    if (IsStatusOk()) Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
