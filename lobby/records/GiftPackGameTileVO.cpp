#include "lobby/records/GiftPackGameTileVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

std::string GiftPackGameTileVO::ToString() const {
    return "[GiftPackGameTileVO] Name='" + Name + "'";
}

void GiftPackGameTileVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
