/*
 * Reads one flag key, which UserDataSRVO collects into its tutorial list.
 */
#include "server/data/sTutorialVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void sTutorialVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
