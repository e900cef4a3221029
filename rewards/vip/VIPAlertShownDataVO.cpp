/*
 * Reads the base envelope first, because its ErrorCode decides whether the answer's own fields are
 * read; on an error they keep their values.
 */
#include "rewards/vip/VIPAlertShownDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void VIPAlertShownDataVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    if (ErrorCode == 0) Tarsil::Data::ReadFields(*this, Fields());
}

void VIPAlertShownResponseVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
