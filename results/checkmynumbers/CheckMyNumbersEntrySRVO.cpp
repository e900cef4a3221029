/*
 * Reads the answer through the field table alone, so another key only needs an entry in Fields().
 */
#include "results/checkmynumbers/CheckMyNumbersEntrySRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::CheckMyNumbers {

void CheckMyNumbersEntrySRVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
