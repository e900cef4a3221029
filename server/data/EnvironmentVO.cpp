#include "server/data/EnvironmentVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void EnvironmentVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void EnvironmentVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
