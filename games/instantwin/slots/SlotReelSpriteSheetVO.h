#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/data/OrderedMap.h"
#include "framework/data/TAbstractDataVO.h"
#include "games/instantwin/slots/SlotReelSpriteVO.h"

namespace Vexlo::Lotto::Game {

// The frame map of a reel sprite sheet: each image name with its rectangle in the sheet.
class SlotReelSpriteSheetVO : public Tarsil::Data::TAbstractDataVO {
public:
    SlotReelSpriteSheetVO() = default;
    // Filled from the JSON text; text that is no JSON object throws SerializationException.
    explicit SlotReelSpriteSheetVO(std::string_view json);

    Tarsil::Data::OrderedMap<std::string, std::shared_ptr<SlotReelSpriteVO>> Sprites;

    static constexpr auto Fields() { return FieldTable(ReadOnly("frames", &SlotReelSpriteSheetVO::Sprites)); }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Game
