/*
 * Fills a progress bar's elements and type through its field table.
 */
#include "games/keno/records/ProgressBarVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void ProgressBarVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
