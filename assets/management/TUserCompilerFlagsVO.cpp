/*
 * Saves and restores the named flags through one field table, so writing and reading agree on the
 * key.
 */
#include "assets/management/TUserCompilerFlagsVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Tarsil::AssetManagement {

void TUserCompilerFlagsVO::SerializeProperties() {
    Data::WriteFields(*this, Fields());
}

void TUserCompilerFlagsVO::DeserializeProperties() {
    Data::ReadFields(*this, Fields());
}

}  // namespace Tarsil::AssetManagement
