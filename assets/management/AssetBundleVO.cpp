/*
 * Serializes the bundle record in both directions from its one field table, which keeps them in
 * step.
 */
#include "assets/management/AssetBundleVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Tarsil::AssetManagement {

void AssetBundleVO::SerializeProperties() {
    Data::WriteFields(*this, Fields());
}

void AssetBundleVO::DeserializeProperties() {
    Data::ReadFields(*this, Fields());
}

}  // namespace Tarsil::AssetManagement
