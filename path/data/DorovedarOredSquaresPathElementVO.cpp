/*
 * Fills one square's letter and matched status from their two keys through the field table.
 */
#include "path/data/DorovedarOredSquaresPathElementVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void DorovedarOredSquaresPathElementVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
