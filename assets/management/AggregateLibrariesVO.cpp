/*
 * Writes and reads the library list through one field table, so both directions cover the same
 * fields.
 */
#include "assets/management/AggregateLibrariesVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Tarsil::AssetManagement {

void AggregateLibrariesVO::SerializeProperties() {
    Data::WriteFields(*this, Fields());
}
void AggregateLibrariesVO::DeserializeProperties() {
    Data::ReadFields(*this, Fields());
}

}  // namespace Tarsil::AssetManagement
