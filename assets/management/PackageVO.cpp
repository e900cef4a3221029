/*
 * Saves and restores the record through one shared field table, so both directions use the same
 * keys.
 */
#include "assets/management/PackageVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Tarsil::AssetManagement {

void PackageVO::SerializeProperties() {
    Data::WriteFields(*this, Fields());
}

void PackageVO::DeserializeProperties() {
    Data::ReadFields(*this, Fields());
}

}  // namespace Tarsil::AssetManagement
