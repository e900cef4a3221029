/*
 * Fills a mini path element from serialized data through its field table.
 */
#include "games/keno/records/KenoMiniPathElementVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void KenoMiniPathElementVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
