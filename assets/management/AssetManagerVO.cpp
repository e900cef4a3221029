/*
 * Writes and reads the record through the one table in Fields(), so both directions cover the same
 * fields.
 */
#include "assets/management/AssetManagerVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Tarsil::AssetManagement {

void AssetManagerVO::SerializeProperties() {
    Data::WriteFields(*this, Fields());
}
void AssetManagerVO::DeserializeProperties() {
    Data::ReadFields(*this, Fields());
}

}  // namespace Tarsil::AssetManagement
