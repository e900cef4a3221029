#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The pixel position of one symbol's cell on the sprite sheet.
class SpriteSheetSymbol : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t PositionX = 0;
    int32_t PositionY = 0;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("positionX", &SpriteSheetSymbol::PositionX),
                          ReadOnly("positionY", &SpriteSheetSymbol::PositionY));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
