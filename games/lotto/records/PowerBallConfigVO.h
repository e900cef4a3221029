#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "path/data/ThemeConfigVO.h"

namespace Vexlo::Lotto::AppLobby {
class PowerBallGameDataVO;
}

namespace Vexlo::Lotto::Data {

// The theme of the ball-launch game: label, loader and glow colours and the images of the ball,
// tube, launch button, spring, prize cup, bumpers, stars and target. A record made without
// arguments has clear colours and no texts. Written and read again it keeps its colours to within
// 1/255 a channel and its texts, an absent text coming back empty.
class PowerBallConfigVO : public ThemeConfigVO {
public:
    using Text = std::optional<std::string>;

    static constexpr char FILE_NAME_TOKEN[] = "[FILE_NAME]";

    PowerBallConfigVO() = default;
    // Filled from the JSON text.
    explicit PowerBallConfigVO(std::string_view configData);
    // The app's way: the logo and splash of the node's game data, white labels with a black outline.
    explicit PowerBallConfigVO(const AppLobby::PowerBallGameDataVO& gameDataVO);
    PowerBallConfigVO(const Engine::Color& loaderBackgroundColor, Text logoImagePath, Text splashImagePath);
    PowerBallConfigVO(Text ballImagePath, Text backgroundImagePath, Text tubeForegroundImagePath,
                      Text tubeBackgroundImagePath, Text launchButtonImagePath, Text springImagePath,
                      Text logoImagePath, Text bigPrizeImagePath, Text bigPrizeStarburstImagePath,
                      Text bigPrizeCupOutlineImagePath, Text bumperLargeLineImagePath,
                      Text bumperTriangleImagePath, Text bumperSmallLineImagePath,
                      Text bumperMedLineImagePath, Text smallStarImagePath, Text ballTargetImagePath,
                      Text splashImagePath, const Engine::Color& primaryGlowColor,
                      const Engine::Color& secondaryGlowColor, const Engine::Color& bigPrizeGlowColor);

    // A record of fixed file names with red, blue and cyan glows.
    static std::shared_ptr<PowerBallConfigVO> CreateDebug();

    Engine::Color BallNumberLabelFaceColor = Engine::Color::clear();
    Engine::Color BallNumberLabelOutlineColor = Engine::Color::clear();
    Engine::Color PrizeLabelFaceColor = Engine::Color::clear();
    Engine::Color LoaderBackgroundColor = Engine::Color::clear();
    Text LogoImagePath;
    Text BallImagePath;
    Text BackgroundImagePath;
    Text TubeForegroundImagePath;
    Text TubeBackgroundImagePath;
    Text LaunchButtonImagePath;
    Text SpringImagePath;
    Text BigPrizeImagePath;
    Text BigPrizeStarburstImagePath;
    Text BigPrizeCupOutlineImagePath;
    Text SplashImagePath;
    Text BumperLargeLine;
    Text BumperTriangle;
    Text BumperSmallLine;
    Text BumperMedLine;
    Text SmallStar;
    Text BallTarget;
    Engine::Color PrimaryGlowColour = Engine::Color::clear();
    Engine::Color SecondaryGlowColour = Engine::Color::clear();
    Engine::Color BigPrizeGlowColour = Engine::Color::clear();

    // Colours as "0x" texts (grey when missing or empty), then the texts (empty when missing or
    // null; written only when not empty), in the order of these tables.
    static constexpr auto ColorFields() {
        return FieldTable(
            Field("ball_number_label_face_color", &PowerBallConfigVO::BallNumberLabelFaceColor),
            Field("ball_number_label_outline_color", &PowerBallConfigVO::BallNumberLabelOutlineColor),
            Field("prize_label_face_color", &PowerBallConfigVO::PrizeLabelFaceColor),
            Field("loader_background_color", &PowerBallConfigVO::LoaderBackgroundColor),
            Field("primary_glow_color", &PowerBallConfigVO::PrimaryGlowColour),
            Field("secondary_glow_color", &PowerBallConfigVO::SecondaryGlowColour),
            Field("big_prize_glow_color", &PowerBallConfigVO::BigPrizeGlowColour));
    }
    static constexpr auto PathFields() {
        return FieldTable(
            Field("logo_image_path", &PowerBallConfigVO::LogoImagePath),
            Field("ball_image_path", &PowerBallConfigVO::BallImagePath),
            Field("background_image_path", &PowerBallConfigVO::BackgroundImagePath),
            Field("tube_foreground_image_path", &PowerBallConfigVO::TubeForegroundImagePath),
            Field("tube_background_image_path", &PowerBallConfigVO::TubeBackgroundImagePath),
            Field("launch_button_image_path", &PowerBallConfigVO::LaunchButtonImagePath),
            Field("spring_image_path", &PowerBallConfigVO::SpringImagePath),
            Field("big_prize_image_path", &PowerBallConfigVO::BigPrizeImagePath),
            Field("big_prize_starburst_image_path", &PowerBallConfigVO::BigPrizeStarburstImagePath),
            Field("big_prize_cup_outline_image_path", &PowerBallConfigVO::BigPrizeCupOutlineImagePath),
            Field("bumper_large_line", &PowerBallConfigVO::BumperLargeLine),
            Field("bumper_triangle", &PowerBallConfigVO::BumperTriangle),
            Field("bumper_small_line", &PowerBallConfigVO::BumperSmallLine),
            Field("bumper_med_line", &PowerBallConfigVO::BumperMedLine),
            Field("small_star", &PowerBallConfigVO::SmallStar),
            Field("ball_target", &PowerBallConfigVO::BallTarget),
            Field("splash_image_path", &PowerBallConfigVO::SplashImagePath));
    }
    void SerializeProperties() override;
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
