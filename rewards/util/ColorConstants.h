#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"

namespace Vexlo::Lotto::Data {

// The fixed colours of the VIP look: the gold of a level up, the orange-red of a level down, the
// grey of a player without a level, and the colour of each rewards level by its name.
class ColorConstants {
public:
    ColorConstants() = delete;

    static const Engine::Color VIP_ACCELERATION_COLOR;
    static const Engine::Color VIP_DECELERATION_COLOR;
    static const Engine::Color VIP_BADGE_COLOR_NONPLAYER;
    // In table order; names are matched exactly ("Gold" is not "gold").
    static const std::vector<std::pair<std::string, Engine::Color>> VIP_BADGE_LEVEL_COLORS;

    // The colour of a level name; false (and `color` untouched) for a name not in the table.
    static bool TryGetLevelColor(const std::string& levelName, Engine::Color& color);
};

}  // namespace Vexlo::Lotto::Data
