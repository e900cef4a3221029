/*
 * Builds the ball-launch theme from JSON, from a node's game data or from single values, and
 * writes and reads it through two tables, one for colours and one for texts. Constructors set only
 * the members they are given or fix themselves, and the rest keep the header's defaults of clear
 * colours and absent texts. Reading replaces every member in the tables, so those defaults do not
 * outlast it.
 */
#include "games/lotto/records/PowerBallConfigVO.h"

#include <utility>

#include "framework/data/SerializationUtil.h"
#include "path/data/PowerBallGameDataVO.h"

namespace Vexlo::Lotto::Data {

PowerBallConfigVO::PowerBallConfigVO(std::string_view configData) {
    Serialization()->DeserializeFromJSONString(configData);
}

// The loader background and the three glow colours stay clear here, and of the images only the
// logo and splash are set.
PowerBallConfigVO::PowerBallConfigVO(const AppLobby::PowerBallGameDataVO& gameDataVO)
    : BallNumberLabelFaceColor(Engine::Color::white()),
      BallNumberLabelOutlineColor(Engine::Color::black()),
      PrizeLabelFaceColor(Engine::Color::white()),
      LogoImagePath(gameDataVO.LogoImagePath),
      SplashImagePath(gameDataVO.SplashImagePath) {}

// The label colours stay clear, unlike in the constructor from game data.
PowerBallConfigVO::PowerBallConfigVO(const Engine::Color& loaderBackgroundColor, Text logoImagePath,
                                     Text splashImagePath)
    : LoaderBackgroundColor(loaderBackgroundColor),
      LogoImagePath(std::move(logoImagePath)),
      SplashImagePath(std::move(splashImagePath)) {}

// The first seventeen parameters share one type, so two swapped arguments compile without a word.
// Their order is not the members' order: the logo comes seventh here but is the first text member.
// The initializers follow the declaration order, which is the order they run in. Label and loader
// colours stay clear.
PowerBallConfigVO::PowerBallConfigVO(
    Text ballImagePath, Text backgroundImagePath, Text tubeForegroundImagePath, Text tubeBackgroundImagePath,
    Text launchButtonImagePath, Text springImagePath, Text logoImagePath, Text bigPrizeImagePath,
    Text bigPrizeStarburstImagePath, Text bigPrizeCupOutlineImagePath, Text bumperLargeLineImagePath,
    Text bumperTriangleImagePath, Text bumperSmallLineImagePath, Text bumperMedLineImagePath,
    Text smallStarImagePath, Text ballTargetImagePath, Text splashImagePath,
    const Engine::Color& primaryGlowColor, const Engine::Color& secondaryGlowColor,
    const Engine::Color& bigPrizeGlowColor)
    : LogoImagePath(std::move(logoImagePath)),
      BallImagePath(std::move(ballImagePath)),
      BackgroundImagePath(std::move(backgroundImagePath)),
      TubeForegroundImagePath(std::move(tubeForegroundImagePath)),
      TubeBackgroundImagePath(std::move(tubeBackgroundImagePath)),
      LaunchButtonImagePath(std::move(launchButtonImagePath)),
      SpringImagePath(std::move(springImagePath)),
      BigPrizeImagePath(std::move(bigPrizeImagePath)),
      BigPrizeStarburstImagePath(std::move(bigPrizeStarburstImagePath)),
      BigPrizeCupOutlineImagePath(std::move(bigPrizeCupOutlineImagePath)),
      SplashImagePath(std::move(splashImagePath)),
      BumperLargeLine(std::move(bumperLargeLineImagePath)),
      BumperTriangle(std::move(bumperTriangleImagePath)),
      BumperSmallLine(std::move(bumperSmallLineImagePath)),
      BumperMedLine(std::move(bumperMedLineImagePath)),
      SmallStar(std::move(smallStarImagePath)),
      BallTarget(std::move(ballTargetImagePath)),
      PrimaryGlowColour(primaryGlowColor),
      SecondaryGlowColour(secondaryGlowColor),
      BigPrizeGlowColour(bigPrizeGlowColor) {}

std::shared_ptr<PowerBallConfigVO> PowerBallConfigVO::CreateDebug() {
    // The arguments follow the parameter order of the long constructor, so the logo comes after
    // the spring and the splash after the ball target.
    return Make<PowerBallConfigVO>("ball.png", "background.png", "tube_fg.png", "tube_bg.png",
                                   "btn_launch.png", "spring.png", "logo.png", "big_prize.png",
                                   "big_prize_starburst.png", "big_prize_cup_stroke.png",
                                   "bumper_large_line.png", "bumper_triangle.png", "bumper_small_line.png",
                                   "bumper_med_line.png", "small_star.png", "ball_target.png", "splash.png",
                                   Engine::Color::red(), Engine::Color::blue(), Engine::Color(0, 1, 1, 1));
}

void PowerBallConfigVO::SerializeProperties() {
    // Colours are written without a condition, even clear ones, since a colour missing from the
    // JSON would be read back as grey.
    ColorFields().ForEach([this](const auto& field) { SaveColor(field.Key, this->*field.Member); });
    // Leaving out an absent text loses only the difference between absent and empty, because
    // reading turns a missing key into an empty text.
    PathFields().ForEach([this](const auto& field) { SerializeIfNotNull(field.Key, this->*field.Member); });
}

// Both directions walk the same tables, so a key cannot differ between writing and reading. A
// member added without a table entry is neither saved nor loaded.
void PowerBallConfigVO::DeserializeProperties() {
    ColorFields().ForEach([this](const auto& field) { this->*field.Member = GetColor(field.Key); });
    const auto s = Serialization();
    PathFields().ForEach([&](const auto& field) {
        // Reading as an optional accepts a missing or null value, and the conversion then makes it
        // empty. After a read every text in the table therefore holds a value, so test for
        // emptiness rather than absence.
        this->*field.Member = ConvertNullToEmpty(s->DeserializeElement<Text>(field.Key));
    });
}

}  // namespace Vexlo::Lotto::Data
