#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Game {

// An image's rectangle in a reel sprite sheet, in pixels.
class SlotReelSpriteFrameVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t X = 0;
    int32_t Y = 0;
    int32_t W = 0;
    int32_t H = 0;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("x", &SlotReelSpriteFrameVO::X), ReadOnly("y", &SlotReelSpriteFrameVO::Y),
                          ReadOnly("w", &SlotReelSpriteFrameVO::W), ReadOnly("h", &SlotReelSpriteFrameVO::H));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Game
