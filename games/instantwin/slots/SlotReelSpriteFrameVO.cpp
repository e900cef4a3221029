/*
 * Fills a frame's rectangle by passing the class's field table to the shared reader.
 */
#include "games/instantwin/slots/SlotReelSpriteFrameVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Game {

void SlotReelSpriteFrameVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Game
