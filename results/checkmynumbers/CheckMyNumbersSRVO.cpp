/*
 * Reads the menu answer by running its field table over this object.
 */
#include "results/checkmynumbers/CheckMyNumbersSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::CheckMyNumbers {

void CheckMyNumbersSRVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
