/*
 * Fills a tier's badge and progress from serialized data through the header's field table.
 */
#include "rewards/vip/VIPLevelVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Common::VIP::Data {

void VIPLevelVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Common::VIP::Data
