/*
 * Holds a fixed palette built from 0 to 255 channel values, and finds a level's colour by walking
 * the table from the top.
 */
#include "rewards/util/ColorConstants.h"

namespace Vexlo::Lotto::Data {

namespace {
// Maps 255 to 1.0, so 204 becomes 0.8. Alpha is fixed at 1, and channels are not clamped, so
// arguments must stay within 0 to 255.
constexpr Engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}
}  // namespace

const Engine::Color ColorConstants::VIP_ACCELERATION_COLOR = Rgb(230, 202, 95);
const Engine::Color ColorConstants::VIP_DECELERATION_COLOR = Rgb(204, 64, 0);
const Engine::Color ColorConstants::VIP_BADGE_COLOR_NONPLAYER = Rgb(152, 152, 152);
const std::vector<std::pair<std::string, Engine::Color>> ColorConstants::VIP_BADGE_LEVEL_COLORS = {
    {"bronze", Rgb(214, 130, 73)},         {"silver", Rgb(175, 174, 174)},
    {"gold", Rgb(206, 171, 73)},           {"platinum", Rgb(139, 138, 138)},
    {"emerald", Rgb(114, 196, 134)},       {"amethyst", Rgb(195, 108, 216)},
    {"sapphire", Rgb(97, 149, 242)},       {"ruby", Rgb(244, 103, 103)},
    {"diamond", Rgb(145, 172, 201)},       {"yellow_diamond", Rgb(201, 188, 28)},
    {"black_diamond", Rgb(120, 119, 119)}, {"red_diamond", Rgb(198, 66, 66)},
};

bool ColorConstants::TryGetLevelColor(const std::string& levelName, Engine::Color& color) {
    // A plain scan is enough for twelve entries. The first match wins, so a second entry under the
    // same name would never be reached.
    for (const auto& [name, value] : VIP_BADGE_LEVEL_COLORS)
        if (name == levelName) {
            color = value;
            return true;
        }
    return false;
}

}  // namespace Vexlo::Lotto::Data
