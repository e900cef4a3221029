/*
 * Builds a sheet from JSON text on construction; its frame map is read through the class's field
 * table.
 */
#include "games/instantwin/slots/SlotReelSpriteSheetVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Game {

SlotReelSpriteSheetVO::SlotReelSpriteSheetVO(std::string_view json) {
    Serialization()->DeserializeFromJSONString(json);
}

void SlotReelSpriteSheetVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Game
