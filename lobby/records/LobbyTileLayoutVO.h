#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"
#include "lobby/records/LobbyTileVariant.h"

namespace Vexlo::Lotto::Data {

// One entry of the configuration's lobby tile layout: the tile's size variant and grid cell.
class LobbyTileLayoutVO : public Tarsil::Data::TAbstractDataVO {
public:
    LobbyTileVariant Variant = LobbyTileVariant::Unsupported;
    int32_t PositionX = 0;
    int32_t PositionY = 0;

    // "variant" is read by hand (ParseVariant).
    static constexpr auto Fields() {
        return FieldTable(Field("position_x", &LobbyTileLayoutVO::PositionX),
                          Field("position_y", &LobbyTileLayoutVO::PositionY));
    }
    void DeserializeProperties() override;
    // Reads "variant": "twoByTwo", "twoByOne" or "oneByOne" exactly; anything else is Unsupported.
    LobbyTileVariant ParseVariant();
};

}  // namespace Vexlo::Lotto::Data
