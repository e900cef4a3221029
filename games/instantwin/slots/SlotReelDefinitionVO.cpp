/*
 * Fills a reel's symbol list by handing the class's field table to the shared reader.
 */
#include "games/instantwin/slots/SlotReelDefinitionVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Game {

void SlotReelDefinitionVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Game
