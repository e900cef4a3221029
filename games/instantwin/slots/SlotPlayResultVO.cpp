/*
 * Reads a spin's result through its field table, then fills in a default prize if none came.
 */
#include "games/instantwin/slots/SlotPlayResultVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Game {

void SlotPlayResultVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    if (!Prize) Prize = Make<Data::VexloPrizeVO>();
}

}  // namespace Vexlo::Lotto::Game
