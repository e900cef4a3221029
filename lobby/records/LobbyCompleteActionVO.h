#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One follow-up that completing the lobby offers, looked up by its exact name ("powerMatch", "keno").
class LobbyCompleteActionVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::string Name;
    int32_t TileID = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("name", &LobbyCompleteActionVO::Name),
                          Field("tileId", &LobbyCompleteActionVO::TileID));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
