/*
 * Describes the look of the ball-launch game as plain public values: colours for labels,
 * background and glows, image paths for the parts of the board, and a power number. A read runs
 * the base class first and then adds these values. Colours are fetched separately by key, while
 * the remaining fields go through the private table, so a new field has to be added in one place
 * or the other.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "path/data/InstantWinGameDataVO.h"

namespace Vexlo::Lotto::AppLobby {

// The game data of the ball-launch game. Colours default to clear, texts to the empty text.
// LogoImagePath ("logo_image_path"), SplashImagePath ("splash_image_path") and PowerNumber are its
// own values: the interface's logo comes from "logoImagePath" and GameDataVO's splash from
// "splashImagePath".
class PowerBallGameDataVO : public InstantWinGameDataVO {
public:
    // The defaults matter only before the first read, which assigns all seven colours.
    Engine::Color BallNumberLabelFaceColor = Engine::Color::clear();
    Engine::Color BallNumberLabelOutlineColor = Engine::Color::clear();
    Engine::Color PrizeLabelFaceColor = Engine::Color::clear();
    Engine::Color LoaderBackgroundColor = Engine::Color::clear();
    Engine::Color PrimaryGlowColour = Engine::Color::clear();
    Engine::Color SecondaryGlowColour = Engine::Color::clear();
    Engine::Color BigPrizeGlowColour = Engine::Color::clear();
    // Through this type the name means this field; a base member of the same name is hidden and
    // has to be reached through the base type. SplashImagePath and PowerNumber follow the same
    // rule.
    std::string LogoImagePath;
    std::string BallImagePath;
    std::string BackgroundImagePath;
    std::string TubeForegroundImagePath;
    std::string TubeBackgroundImagePath;
    std::string LaunchButtonImagePath;
    std::string SpringImagePath;
    std::string BigPrizeImagePath;
    std::string BigPrizeStarburstImagePath;
    std::string BigPrizeCupOutlineImagePath;
    // Holds an image reference like the fields above, though neither the name nor the key
    // "bumper_large_line" ends in a path suffix; the same goes for the fields down to BallTarget.
    std::string BumperLargeLine;
    std::string BumperTriangle;
    std::string BumperSmallLine;
    std::string BumperMedLine;
    std::string SmallStar;
    std::string BallTarget;
    std::string SplashImagePath;
    // Read from its own key, "powerNumber", rather than taken from a list of earlier picks as in
    // PathElementDataVO.
    int32_t PowerNumber = 0;

    void DeserializeProperties() override;

private:
    // Most keys here use underscores, but "powerNumber" does not; the spelling has to match the
    // data exactly. Colours are left out because DeserializeProperties reads them with GetColor.
    static constexpr auto Fields() {
        return FieldTable(
            ReadOnly("logo_image_path", &PowerBallGameDataVO::LogoImagePath),
            ReadOnly("ball_image_path", &PowerBallGameDataVO::BallImagePath),
            ReadOnly("background_image_path", &PowerBallGameDataVO::BackgroundImagePath),
            ReadOnly("tube_foreground_image_path", &PowerBallGameDataVO::TubeForegroundImagePath),
            ReadOnly("tube_background_image_path", &PowerBallGameDataVO::TubeBackgroundImagePath),
            ReadOnly("launch_button_image_path", &PowerBallGameDataVO::LaunchButtonImagePath),
            ReadOnly("spring_image_path", &PowerBallGameDataVO::SpringImagePath),
            ReadOnly("big_prize_image_path", &PowerBallGameDataVO::BigPrizeImagePath),
            ReadOnly("big_prize_starburst_image_path", &PowerBallGameDataVO::BigPrizeStarburstImagePath),
            ReadOnly("big_prize_cup_outline_image_path", &PowerBallGameDataVO::BigPrizeCupOutlineImagePath),
            ReadOnly("bumper_large_line", &PowerBallGameDataVO::BumperLargeLine),
            ReadOnly("bumper_triangle", &PowerBallGameDataVO::BumperTriangle),
            ReadOnly("bumper_small_line", &PowerBallGameDataVO::BumperSmallLine),
            ReadOnly("bumper_med_line", &PowerBallGameDataVO::BumperMedLine),
            ReadOnly("small_star", &PowerBallGameDataVO::SmallStar),
            ReadOnly("ball_target", &PowerBallGameDataVO::BallTarget),
            ReadOnly("splash_image_path", &PowerBallGameDataVO::SplashImagePath),
            ReadOnly("powerNumber", &PowerBallGameDataVO::PowerNumber));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
