/*
 * Fills a symbol's two pixel coordinates from JSON through its field table.
 */
#include "path/data/SpriteSheetSymbol.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void SpriteSheetSymbol::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
