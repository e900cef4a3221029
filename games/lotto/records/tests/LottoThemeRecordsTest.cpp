/*
 * Checks the colour and image path records that theme the lotto cards and the power ball game,
 * each made in several ways: empty, from JSON, and from the game data of a node. The way a record
 * is made decides its defaults, so the same field can be grey, white or clear, and a path can be
 * empty or have no value. Writing turns colours into eight-digit hex and leaves out paths that are
 * empty or unset. The round trip tests therefore compare colours with a tolerance and treat an
 * unset path as an empty one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "games/lotto/records/LottoCardConfigVO.h"
#include "games/lotto/records/LottoCardDSConfigVO.h"
#include "games/lotto/records/PowerBallConfigVO.h"
#include "path/data/LottoCardGameDataVO.h"
#include "path/data/PowerBallGameDataVO.h"

using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;

namespace {

class LottoThemeRecordsTest : public Engine::Testing::EngineTest {};

// What a theme read from JSON gets for a colour whose key is missing, null or empty. Themes made
// without JSON start from other colours, so this value also shows which way a record was made.
const Engine::Color GREY(0.5f, 0.5f, 0.5f, 1.0f);

// Compares the four channels within one step of 1/255, because hex keeps only eight bits for each.
// A channel of 0.5 is written as 80, which is 128, and comes back as about 0.502. The extra 1e-6
// absorbs float rounding at the limit.
void ExpectNear(const Engine::Color& a, const Engine::Color& b) {
    for (const auto& [x, y] :
         {std::pair{a.r, b.r}, std::pair{a.g, b.g}, std::pair{a.b, b.b}, std::pair{a.a, b.a}})
        EXPECT_LE(std::fabs(x - y), 1.0f / 255.0f + 1e-6f);
}

TEST_F(LottoThemeRecordsTest, TheCardThemeReadsColoursAndPathsWithTheirDefaults) {
    struct Case {
        const char* json;
        Engine::Color background, number;
        std::string logo, splash, banner2;
    };
    // Missing, null and empty values end in the same defaults, and a null path becomes an empty
    // string. The last row shows that hex digits may be in either case and that the final pair is
    // alpha: 80 is 128, so 128/255.
    const Case cases[] = {
        {"{}", GREY, GREY, "", "", ""},
        {R"({"card_background_color": "", "number_color": null, "splash_image_path": null})", GREY, GREY, "",
         "", ""},
        {R"({"card_background_color": "0xFF000080", "number_color": "0x00ff00ff", "logo_image_path": "l.png",
             "splash_image_path": "s.png", "banner_2_image_path": "b2.png"})",
         Engine::Color(1, 0, 0, 128.0f / 255.0f), Engine::Color(0, 1, 0, 1), "l.png", "s.png", "b2.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto theme = Make<LottoCardDSConfigVO>(c.json);
        EXPECT_EQ(theme->CardBackgroundColor, c.background);
        EXPECT_EQ(theme->NumberColor, c.number);
        EXPECT_EQ(theme->LogoImagePath, c.logo);
        EXPECT_EQ(theme->SplashImagePath, c.splash);
        EXPECT_EQ(theme->Banner1ImagePath, "");
        EXPECT_EQ(theme->Banner2ImagePath, c.banner2);
        EXPECT_EQ(theme->SelectedNumberImagePath, "");
        // Unlike the other paths, this one stays without a value after a read from JSON instead of
        // becoming an empty string.
        EXPECT_EQ(theme->ContestBannerImagePath, std::nullopt);
    }
    // The text is compared in full, so its order and its three decimals count. It has no entry for
    // the logo or the contest banner, and an empty path prints nothing after its equals sign.
    EXPECT_EQ(
        Make<LottoCardDSConfigVO>(R"({"card_background_color": "0xFF000080", "splash_image_path": "s.png"})")
            ->ToString(),
        "[LottoCardDSConfigVO: CardBackgroundColor=RGBA(1.000, 0.000, 0.000, 0.502), NumberColor=RGBA(0.500, "
        "0.500, 0.500, 1.000), SplashImagePath=s.png, Banner1ImagePath=, Banner2ImagePath=, "
        "SelectedNumberImagePath=]");
}

TEST_F(LottoThemeRecordsTest, TheCardThemeOfANodeCopiesTheGameDataAndHasNoSecondBanner) {
    auto game = SerializationUtil::DeserializeFromJSONString<Vexlo::Lotto::AppLobby::LottoCardGameDataVO>(
        R"({"cardBackgroundColor": "0x102030FF", "logoImagePath": "logo.png", "splashImagePath": "splash.png",
            "bannerImagePath": "banner.png", "selectedNumberImagePath": "sel.png",
            "contestData": {"name": "Car", "imagePath": "contest.png"}})");
    // This constructor copies from game data instead of parsing theme JSON. The single banner goes
    // to the first slot, the contest banner comes from the nested contest data, and the number
    // colour is white rather than grey.
    LottoCardDSConfigVO theme(*game);
    EXPECT_EQ(theme.CardBackgroundColor, game->CardBackgroundColor);
    EXPECT_EQ(theme.NumberColor, Engine::Color::white());
    EXPECT_EQ(theme.LogoImagePath, "logo.png");
    EXPECT_EQ(theme.SplashImagePath, "splash.png");
    EXPECT_EQ(theme.Banner1ImagePath, "banner.png");
    // No value here, where the JSON route gives an empty string. Code that uses this path has to
    // handle both.
    EXPECT_EQ(theme.Banner2ImagePath, std::nullopt);
    EXPECT_EQ(theme.SelectedNumberImagePath, "sel.png");
    EXPECT_EQ(theme.ContestBannerImagePath, "contest.png");
}

TEST_F(LottoThemeRecordsTest, TheOlderCardThemeWritesWhatItReadsAndLeavesEmptyPathsOut) {
    // Made without JSON the colours start white; the read below leaves the same ball colour grey
    // when its key is missing.
    auto made = Make<LottoCardConfigVO>();
    EXPECT_EQ(made->BallColorNormal, Engine::Color::white());
    EXPECT_EQ(made->FontColorVevazEdedeIntro, Engine::Color::white());

    auto read = SerializationUtil::DeserializeFromJSONString<LottoCardConfigVO>(
        R"({"BallColorQuickSelected": "0x336699CC", "IsVevazEdedeCard": true, "VevazEdedeIntroLblsOffset": 12.5,
            "BannerPath": "banner.png"})");
    EXPECT_EQ(read->BallColorNormal, GREY);
    EXPECT_TRUE(read->IsVevazEdedeCard);
    EXPECT_FALSE(read->UseBallOutlineGraphics);
    EXPECT_FLOAT_EQ(read->VevazEdedeIntroLblsOffset, 12.5f);
    EXPECT_EQ(read->BannerPath, "banner.png");
    EXPECT_EQ(read->AnimCenterPath, "");

    // These channels fall on whole steps, 51, 102, 153 and 204 of 255, so they lose next to
    // nothing when written as hex.
    read->FontColorQuickOutline = Engine::Color(0.2f, 0.4f, 0.6f, 0.8f);
    const std::string json = read->Serialization()->SerializeToJSONString();
    // Grey is 0.5, or 127.5 of 255, and is written rounded up as 80.
    EXPECT_NE(json.find(R"("BallColorNormal":"0x808080FF")"), std::string::npos) << json;
    // The fragment runs from the flags to the closing brace, so it fixes the key order and also
    // shows that no other path stands before or after the banner.
    EXPECT_NE(
        json.find(R"("IsVevazEdedeCard":true,"IsVevazEdedeBonus":false,"VevazEdedeIntroLblsOffset":12.5,)"
                  R"("BannerPath":"banner.png"})"),
        std::string::npos)
        << json;
    EXPECT_EQ(json.find("AnimCenterPath"), std::string::npos) << json;
    auto back = SerializationUtil::DeserializeFromJSONString<LottoCardConfigVO>(json);
    ExpectNear(back->FontColorQuickOutline, read->FontColorQuickOutline);
    ExpectNear(back->BallColorQuickSelected, read->BallColorQuickSelected);
    EXPECT_EQ(back->BannerPath, "banner.png");
    // Writing a second time gives the same text: the colours already sit on eight-bit steps after
    // the first pass, and the paths left out come back empty and are left out again.
    EXPECT_EQ(back->Serialization()->SerializeToJSONString(), json);
}

TEST_F(LottoThemeRecordsTest, ThePowerBallThemeReadsGreyAndEmptyAndWritesHexAndOnlyFilledPaths) {
    // Made without arguments, this theme has clear colours and unset paths; read from an empty
    // object it has grey colours and empty paths.
    auto empty = Make<PowerBallConfigVO>();
    EXPECT_EQ(empty->PrizeLabelFaceColor, Engine::Color::clear());
    EXPECT_EQ(empty->BallImagePath, std::nullopt);

    auto read = Make<PowerBallConfigVO>("{}");
    for (const auto* colour :
         {&read->BallNumberLabelFaceColor, &read->BallNumberLabelOutlineColor, &read->PrizeLabelFaceColor,
          &read->LoaderBackgroundColor, &read->PrimaryGlowColour, &read->SecondaryGlowColour,
          &read->BigPrizeGlowColour})
        EXPECT_EQ(*colour, GREY);
    for (const auto* path : {&read->LogoImagePath, &read->BallImagePath, &read->SplashImagePath,
                             &read->BallTarget, &read->BumperMedLine, &read->BigPrizeCupOutlineImagePath})
        EXPECT_EQ(*path, "");

    // The JSON holds two spellings of the logo key, and the theme ends up with the value of
    // logo_image_path. The ball path and the red glow are there to show that they do not reach the
    // theme: the path stays unset and the glow clear.
    auto game = SerializationUtil::DeserializeFromJSONString<Vexlo::Lotto::AppLobby::PowerBallGameDataVO>(
        R"({"logoImagePath": "node-logo.png", "logo_image_path": "logo.png", "splash_image_path": "splash.png",
            "ball_image_path": "ball.png", "primaryGlowColour": "0xFF0000FF"})");
    PowerBallConfigVO fromGame(*game);
    EXPECT_EQ(fromGame.LogoImagePath, "logo.png");
    EXPECT_EQ(fromGame.SplashImagePath, "splash.png");
    EXPECT_EQ(fromGame.BallImagePath, std::nullopt);
    EXPECT_EQ(fromGame.BallNumberLabelFaceColor, Engine::Color::white());
    EXPECT_EQ(fromGame.BallNumberLabelOutlineColor, Engine::Color::black());
    EXPECT_EQ(fromGame.PrizeLabelFaceColor, Engine::Color::white());
    EXPECT_EQ(fromGame.PrimaryGlowColour, Engine::Color::clear());
    // All seven colours are written, even clear ones as 0x00000000, while of the paths only the
    // two with text appear. Comparing the whole string also fixes the key order.
    EXPECT_EQ(
        fromGame.Serialization()->SerializeToJSONString(),
        R"({"ball_number_label_face_color":"0xFFFFFFFF","ball_number_label_outline_color":"0x000000FF",)"
        R"("prize_label_face_color":"0xFFFFFFFF","loader_background_color":"0x00000000",)"
        R"("primary_glow_color":"0x00000000","secondary_glow_color":"0x00000000",)"
        R"("big_prize_glow_color":"0x00000000","logo_image_path":"logo.png","splash_image_path":"splash.png"})");

    // The logo is set but empty, which must be left out of the JSON just like an unset one.
    PowerBallConfigVO orange(Engine::Color(1, 0.5f, 0, 1), std::string(""), std::nullopt);
    const std::string json = orange.Serialization()->SerializeToJSONString();
    EXPECT_NE(json.find(R"("loader_background_color":"0xFF8000FF")"), std::string::npos) << json;
    EXPECT_EQ(json.find("logo_image_path"), std::string::npos) << json;
}

TEST_F(LottoThemeRecordsTest, ThePowerBallThemeWrittenAndReadAgainKeepsItsValues) {
    auto debug = PowerBallConfigVO::CreateDebug();
    EXPECT_EQ(debug->LogoImagePath, "logo.png");
    EXPECT_EQ(debug->BigPrizeCupOutlineImagePath, "big_prize_cup_stroke.png");
    EXPECT_EQ(debug->SplashImagePath, "splash.png");
    EXPECT_EQ(debug->BigPrizeGlowColour, Engine::Color(0, 1, 1, 1));
    EXPECT_EQ(debug->PrizeLabelFaceColor, Engine::Color::clear());
    // Channels that fall between eight-bit steps or near the ends of the range: 0.1 is 25.5 of
    // 255, while 0.999 and 0.001 end up as FF and 00. They would not survive an exact comparison.
    debug->BallNumberLabelFaceColor = Engine::Color(0.1f, 0.2f, 0.3f, 0.4f);
    debug->LoaderBackgroundColor = Engine::Color(0.999f, 0.001f, 0.5f, 0.25f);
    debug->BumperTriangle = std::nullopt;

    auto back = Make<PowerBallConfigVO>(debug->Serialization()->SerializeToJSONString());
    const std::pair<const Engine::Color*, const Engine::Color*> colours[] = {
        {&debug->BallNumberLabelFaceColor, &back->BallNumberLabelFaceColor},
        {&debug->BallNumberLabelOutlineColor, &back->BallNumberLabelOutlineColor},
        {&debug->PrizeLabelFaceColor, &back->PrizeLabelFaceColor},
        {&debug->LoaderBackgroundColor, &back->LoaderBackgroundColor},
        {&debug->PrimaryGlowColour, &back->PrimaryGlowColour},
        {&debug->SecondaryGlowColour, &back->SecondaryGlowColour},
        {&debug->BigPrizeGlowColour, &back->BigPrizeGlowColour},
    };
    for (const auto& [written, read] : colours)
        ExpectNear(*written, *read);
    // Walks the record's own list of path members, so a path added to that list is compared here
    // without a change to this test. Unset paths are left out when written and read back as empty
    // strings, hence value_or.
    debug->PathFields().ForEach([&](const auto& field) {
        EXPECT_EQ((*back).*field.Member, ((*debug).*field.Member).value_or("")) << field.Key;
    });
    EXPECT_EQ(back->BumperTriangle, "");
}

}  // namespace
