#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/Texture2D.h"
#include "path/data/ThemeConfigVO.h"

namespace Vexlo::Lotto::Data {

// Base of the per-game configurations: the game's logo and contest banner.
class PathGameConfigVO : public ThemeConfigVO {
public:
    PathGameConfigVO() = default;
    // Filled from the JSON text with this record's reading.
    explicit PathGameConfigVO(std::string_view configData);

    std::optional<std::string> LogoImagePath;
    std::optional<std::string> ContestBannerImagePath;
    std::shared_ptr<Engine::Texture2D> ContestBannerImage;
};

}  // namespace Vexlo::Lotto::Data
