/*
 * Writes and reads a library record through the same field table, so both directions cover the
 * same fields.
 */
#include "assets/management/LibraryVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Tarsil::AssetManagement {

void LibraryVO::SerializeProperties() {
    Data::WriteFields(*this, Fields());
}

void LibraryVO::DeserializeProperties() {
    Data::ReadFields(*this, Fields());
}

}  // namespace Tarsil::AssetManagement
