/*
 * Fills one layout slot from its field table; a slot can also be built directly from a JSON text.
 */
#include "lobby/records/AppLobbyLayoutDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

AppLobbyLayoutDataVO::AppLobbyLayoutDataVO(std::string_view configData) {
    Serialization()->DeserializeFromJSONString(configData);
}

void AppLobbyLayoutDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
