/*
 * Reads one configured tile slot, turning its size text into an enum value and taking the grid
 * cell from the field table.
 */
#include "lobby/records/LobbyTileLayoutVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LobbyTileLayoutVO::DeserializeProperties() {
    Variant = ParseVariant();
    Tarsil::Data::ReadFields(*this, Fields());
}

LobbyTileVariant LobbyTileLayoutVO::ParseVariant() {
    const std::string variant = Serialization()->DeserializeElement<std::string>("variant");
    if (variant == "twoByTwo") return LobbyTileVariant::TwoByTwo;
    if (variant == "twoByOne") return LobbyTileVariant::TwoByOne;
    if (variant == "oneByOne") return LobbyTileVariant::OneByOne;
    // An unknown size does not stop the read: the position is still filled, so users of the record
    // must check Variant.
    return LobbyTileVariant::Unsupported;
}

}  // namespace Vexlo::Lotto::Data
