/*
 * Writes and reads the record through Fields(), so a member left out of that table isn't stored.
 */
#include "assets/management/AssetVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Tarsil::AssetManagement {

void AssetVO::SerializeProperties() {
    Data::WriteFields(*this, Fields());
}

void AssetVO::DeserializeProperties() {
    Data::ReadFields(*this, Fields());
}

}  // namespace Tarsil::AssetManagement
