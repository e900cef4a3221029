/*
 * Saves and restores the handled payload through one field table, so it is read under the key it
 * was written with.
 */
#include "server/data/StoredAppsFlyerConversionDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void StoredAppsFlyerConversionDataVO::SerializeProperties() {
    Tarsil::Data::WriteFields(*this, Fields());
}

void StoredAppsFlyerConversionDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
