/*
 * Reads a winning pay line's id and payout through the header's field table.
 */
#include "games/instantwin/slots/SlotPayLineResultVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Game {

void SlotPayLineResultVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Game
