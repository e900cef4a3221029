/*
 * Reads one sprite's frame object through the class's field table.
 */
#include "games/instantwin/slots/SlotReelSpriteVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Game {

void SlotReelSpriteVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Game
