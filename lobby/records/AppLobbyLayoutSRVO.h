#pragma once

#include <memory>
#include <vector>

#include "lobby/records/AppLobbyLayoutDataVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the lobby layout load: one slot per main tile, in the order the tiles are shown.
class AppLobbyLayoutSRVO : public BaseServer20DataVO {
public:
    std::vector<std::shared_ptr<AppLobbyLayoutDataVO>> MainTileLayout;

    static constexpr auto Fields() {
        return FieldTable(Field("mainTiles", &AppLobbyLayoutSRVO::MainTileLayout));
    }
    // The envelope, then the slots whatever its code.
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
