/*
 * Reads the card's pay table text, size and squares through its field table.
 */
#include "path/data/DorovedarOredPathElementVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void DorovedarOredPathElementVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
