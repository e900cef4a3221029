#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One slot of the lobby's main area: the tile size ("1x1", "2x1", "2x2") and its anchor cell.
class AppLobbyLayoutDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    AppLobbyLayoutDataVO() = default;
    // Filled from the JSON text.
    explicit AppLobbyLayoutDataVO(std::string_view configData);

    std::string Size;
    // Column of the anchor cell.
    int32_t PositionX = 0;
    // Row of the anchor cell.
    int32_t PositionY = 0;

    static constexpr auto Fields() {
        return FieldTable(Field("size", &AppLobbyLayoutDataVO::Size),
                          Field("positionX", &AppLobbyLayoutDataVO::PositionX),
                          Field("positionY", &AppLobbyLayoutDataVO::PositionY));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
