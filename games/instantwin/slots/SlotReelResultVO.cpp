/*
 * Reads one reel's stop from serialized data through the class's field table.
 */
#include "games/instantwin/slots/SlotReelResultVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Game {

void SlotReelResultVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Game
