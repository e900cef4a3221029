#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::AppLobby {

// One card of a gift pack: the game that its Play button launches.
class GiftPackGameTileVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Name;
    int32_t GameId = 0;
    // The card can still be played: its "status" is exactly "available".
    bool Available = false;
    std::string TileImagePath;

    // "[GiftPackGameTileVO] Name='…'".
    std::string ToString() const;

    void DeserializeProperties() override;

private:
    void StoreStatus(const std::string& status) { Available = status == "available"; }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("name", &GiftPackGameTileVO::Name),
                          ReadOnly("gameId", &GiftPackGameTileVO::GameId),
                          ReadOnly("status", &GiftPackGameTileVO::StoreStatus),
                          ReadOnly("thumbnailImagePath", &GiftPackGameTileVO::TileImagePath));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
