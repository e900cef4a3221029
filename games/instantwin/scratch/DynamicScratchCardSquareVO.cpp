/*
 * Fills a square's members from the key-to-member table that Fields() returns.
 */
#include "games/instantwin/scratch/DynamicScratchCardSquareVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void DynamicScratchCardSquareVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
