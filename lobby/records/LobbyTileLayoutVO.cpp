#include "lobby/records/LobbyTileLayoutVO.h"

namespace Vexlo::Lotto::Data {

void LobbyTileLayoutVO::DeserializeProperties() {
    auto s = Serialization();
    Variant = ParseVariant();
    PositionX = s->DeserializeElement<int32_t>("position_x");
    PositionY = s->DeserializeElement<int32_t>("position_y");
}

LobbyTileVariant LobbyTileLayoutVO::ParseVariant() {
    const std::string variant = Serialization()->DeserializeElement<std::string>("variant");
    if (variant == "twoByTwo") return LobbyTileVariant::TwoByTwo;
    if (variant == "twoByOne") return LobbyTileVariant::TwoByOne;
    if (variant == "oneByOne") return LobbyTileVariant::OneByOne;
    return LobbyTileVariant::Unsupported;
}

}  // namespace Vexlo::Lotto::Data
