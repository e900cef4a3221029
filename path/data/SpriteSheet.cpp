/*
 * Fills the sheet's cell size and image path through its field table.
 */
#include "path/data/SpriteSheet.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void SpriteSheet::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
