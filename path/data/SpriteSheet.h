#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The image holding all symbols of a slot machine; each symbol is a cell of SpriteWidth by
// SpriteHeight pixels.
class SpriteSheet : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t SpriteHeight = 0;
    int32_t SpriteWidth = 0;
    std::optional<std::string> ImagePath;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("spriteHeight", &SpriteSheet::SpriteHeight),
                          ReadOnly("spriteWidth", &SpriteSheet::SpriteWidth),
                          ReadOnly("imagePath", &SpriteSheet::ImagePath));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
