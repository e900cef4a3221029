/*
 * Fills the upgrade offer's type and token count through its field table.
 */
#include "path/data/UserUpgradeDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

void UserUpgradeDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
