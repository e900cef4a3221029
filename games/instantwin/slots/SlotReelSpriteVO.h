#pragma once

#include <memory>

#include "framework/data/TAbstractDataVO.h"
#include "games/instantwin/slots/SlotReelSpriteFrameVO.h"

namespace Vexlo::Lotto::Game {

// One named image of a reel sprite sheet.
class SlotReelSpriteVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::shared_ptr<SlotReelSpriteFrameVO> Frame;

    static constexpr auto Fields() { return FieldTable(ReadOnly("frame", &SlotReelSpriteVO::Frame)); }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Game
