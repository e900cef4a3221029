/*
 * Reads a spin's credited score and new total through the header's field table.
 */
#include "games/instantwin/slots/SlotPayoutResultVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Game {

void SlotPayoutResultVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Game
