/*
 * Fills a square from JSON by passing its field table to ReadFields.
 */
#include "path/data/VoravAveviCardSquaresPathElementVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void VoravAveviCardSquaresPathElementVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
