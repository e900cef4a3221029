/*
 * Checks how game configurations are read from JSON, built from game data and written back. Read
 * parses a text into a fresh record, and two tables pair scratch-card keys with member pointers so
 * that one loop can check them. The source of a record shows in its defaults: parsing an empty
 * object gives grey colours and an empty splash path, while building from game data carries over
 * what that record holds. The writing tests compare the whole JSON text, so key order counts, and
 * then read it again to see which values survive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "path/data/BingoCardGameDataVO.h"
#include "path/data/DorovedarOredCardGameDataVO.h"
#include "path/data/DorovedarOredConfigVO.h"
#include "path/data/DuzUduDiraConfigVO.h"
#include "path/data/RadAreVaConfigVO.h"
#include "path/data/ScratchCardConfigVO.h"
#include "path/data/ScratchCardGameDataVO.h"
#include "path/data/TicTacToeCardGameDataVO.h"
#include "path/data/VoravAveviConfigVO.h"
#include "path/data/tests/ColorExpect.h"

using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;
using namespace PathDataTesting;
using Vexlo::Lotto::AppLobby::BingoCardGameDataVO;
using Vexlo::Lotto::AppLobby::DorovedarOredCardGameDataVO;
using Vexlo::Lotto::AppLobby::ScratchCardGameDataVO;
using Vexlo::Lotto::AppLobby::TicTacToeCardGameDataVO;

namespace {

using Text = std::optional<std::string>;

class GameConfigTest : public Engine::Testing::EngineTest {};

// T cannot be deduced from the argument, so callers name it, as in Read<VoravAveviConfigVO>("{}").
template <typename T>
std::shared_ptr<T> Read(const std::string& json) {
    return SerializationUtil::DeserializeFromJSONString<T>(json);
}

using ColourMember = Engine::Color ScratchCardConfigVO::*;
// The loops use the key only to label a failure; the member pointer does the work. A colour added
// here joins both the default check and the round trip.
const std::pair<const char*, ColourMember> SCRATCH_COLOURS[] = {
    {"ScratchContainerBorderColor", &ScratchCardConfigVO::ScratchContainerBorderColor},
    {"ScratchContainerFillColor", &ScratchCardConfigVO::ScratchContainerFillColor},
    {"TitleTextColor", &ScratchCardConfigVO::TitleTextColor},
    {"PrizeValueTextColorCash", &ScratchCardConfigVO::PrizeValueTextColorCash},
    {"PrizeValueTextColorTokens", &ScratchCardConfigVO::PrizeValueTextColorTokens},
    {"PrizeTypeTextColor", &ScratchCardConfigVO::PrizeTypeTextColor},
    {"PrizeNumberTextColor", &ScratchCardConfigVO::PrizeNumberTextColor},
    {"PrizeMatchTextColor", &ScratchCardConfigVO::PrizeMatchTextColor},
};
using TextMember = Text ScratchCardConfigVO::*;
// Here the key also yields the expected value: the reading test looks for the key followed by
// ".png", so its JSON must use the same spelling.
const std::pair<const char*, TextMember> SCRATCH_IMAGES[] = {
    {"CardLogoPath", &ScratchCardConfigVO::CardLogoPath},
    {"CardBackgroundPath", &ScratchCardConfigVO::CardBackgroundPath},
    {"ScratchBackgroundPath", &ScratchCardConfigVO::ScratchBackgroundPath},
    {"ScratchForegroundPath", &ScratchCardConfigVO::ScratchForegroundPath},
    {"Multiplier5xIcon", &ScratchCardConfigVO::Multiplier5xIcon},
    {"Multiplier10xIcon", &ScratchCardConfigVO::Multiplier10xIcon},
};

TEST_F(GameConfigTest, AnEmptyScratchConfigurationIsGreyWithEmptySplashAndNoneTexts) {
    // A braced list in a range-for needs a single element type, so the second pointer is converted
    // to the base type. Both records must then show the same defaults.
    for (auto config : {Read<ScratchCardConfigVO>("{}"),
                        std::shared_ptr<ScratchCardConfigVO>(Read<DuzUduDiraConfigVO>("{}"))}) {
        for (const auto& [key, member] : SCRATCH_COLOURS) {
            // ExpectColor reports failures from inside the helper, so the trace is what tells
            // which key was being checked.
            SCOPED_TRACE(key);
            ExpectColor((*config).*member, GREY);
        }
        for (const auto& [key, member] : SCRATCH_IMAGES)
            EXPECT_EQ((*config).*member, std::nullopt) << key;
        EXPECT_EQ(config->Type, ScratchCardConfigVO::ScratchCardType::MATCH_3_OF_6);
        // The two paths differ when their keys are missing: the splash becomes empty text, the
        // logo stays nullopt.
        EXPECT_EQ(config->SplashImagePath, Text(""));
        EXPECT_EQ(config->LogoImagePath, std::nullopt);
        EXPECT_EQ(config->TotalItemCount, 0);
        EXPECT_EQ(config->CurrentItemCount, 0);
    }
}

TEST_F(GameConfigTest, AScratchConfigurationReadsItsNineteenKeys) {
    // Nearly every key gets a value of its own, so two keys swapped in the field table would fail.
    // The two empty texts test a colour and an image path, which treat empty differently.
    auto config = Read<ScratchCardConfigVO>(R"({"ScratchContainerBorderColor": "0x010101FF",
        "ScratchContainerFillColor": "0x020202FF", "splash_image_path": "splash.png", "TitleTextColor": "0xFF000080",
        "PrizeValueTextColorCash": "0x030303FF", "PrizeValueTextColorTokens": "0x040404FF",
        "PrizeTypeTextColor": "0x050505FF", "PrizeNumberTextColor": "0x060606FF", "PrizeMatchTextColor": "",
        "Type": 3, "CardLogoPath": "CardLogoPath.png", "CardBackgroundPath": "CardBackgroundPath.png",
        "ScratchBackgroundPath": "ScratchBackgroundPath.png", "ScratchForegroundPath": "ScratchForegroundPath.png",
        "Multiplier5xIcon": "Multiplier5xIcon.png", "Multiplier10xIcon": "",
        "logo_image_path": "logo.png", "totalItemCount": 10, "currentItemCount": 4})");
    ExpectColor(config->ScratchContainerBorderColor, {1 / 255.0f, 1 / 255.0f, 1 / 255.0f, 1});
    ExpectColor(config->ScratchContainerFillColor, {2 / 255.0f, 2 / 255.0f, 2 / 255.0f, 1});
    // Colour text is red, green, blue, alpha with two hex digits each: 0xFF000080 has red 255 and
    // alpha 0x80, which is 128, so alpha reads 128/255.
    ExpectColor(config->TitleTextColor, {1, 0, 0, 128 / 255.0f});
    ExpectColor(config->PrizeValueTextColorCash, {3 / 255.0f, 3 / 255.0f, 3 / 255.0f, 1});
    ExpectColor(config->PrizeValueTextColorTokens, {4 / 255.0f, 4 / 255.0f, 4 / 255.0f, 1});
    ExpectColor(config->PrizeTypeTextColor, {5 / 255.0f, 5 / 255.0f, 5 / 255.0f, 1});
    ExpectColor(config->PrizeNumberTextColor, {6 / 255.0f, 6 / 255.0f, 6 / 255.0f, 1});
    ExpectColor(config->PrizeMatchTextColor, GREY);  // an empty colour text
    // The type travels as a number, 3 for this one.
    EXPECT_EQ(config->Type, ScratchCardConfigVO::ScratchCardType::DUZ_UDU_DIRA);
    // Multiplier10xIcon is left out because its JSON value is empty text, which the line after the
    // loop checks.
    for (const auto& [key, member] : SCRATCH_IMAGES)
        if (std::string(key) != "Multiplier10xIcon") {
            EXPECT_EQ((*config).*member, Text(std::string(key) + ".png"));
        }
    EXPECT_EQ(config->Multiplier10xIcon, Text(""));  // for texts only a missing key gives none
    EXPECT_EQ(config->SplashImagePath, Text("splash.png"));
    EXPECT_EQ(config->LogoImagePath, Text("logo.png"));
    EXPECT_EQ(config->TotalItemCount, 10);
    EXPECT_EQ(config->CurrentItemCount, 4);

    // A null splash ends up the same as a missing one.
    EXPECT_EQ(Read<ScratchCardConfigVO>(R"({"splash_image_path": null})")->SplashImagePath, Text(""));
}

TEST_F(GameConfigTest, AScratchConfigurationFromGameDataTakesItsThemeAndLeavesEmptyImagesNone) {
    // The text gives a logo and both counts, which the configuration must not take over, and two
    // empty image paths, which it must turn into nullopt.
    auto game = Read<ScratchCardGameDataVO>(R"({"splashImagePath": "splash.png", "logoImagePath": "logo.png",
        "titleTextColor": "0x112233FF", "prizeMatchTextColor": "0x445566FF", "cardLogoPath": "card.png",
        "cardBackgroundPath": "", "scratchForegroundPath": "fg.png", "multiplier5xIcon": "5x.png",
        "multiplier10xIcon": "", "totalItemCount": 9, "currentItemCount": 2})");
    // The derived configuration is built from the same game data and held to the same
    // expectations.
    for (auto config : {Make<ScratchCardConfigVO>(*game),
                        std::shared_ptr<ScratchCardConfigVO>(Make<DuzUduDiraConfigVO>(*game))}) {
        ExpectColor(config->TitleTextColor, {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1});
        ExpectColor(config->PrizeMatchTextColor, {0x44 / 255.0f, 0x55 / 255.0f, 0x66 / 255.0f, 1});
        // The game data has no border colour, so its clear default is carried over. Reading a
        // configuration without that key gives grey instead.
        ExpectColor(config->ScratchContainerBorderColor, CLEAR);
        EXPECT_EQ(config->CardLogoPath, Text("card.png"));
        // This path was empty text in the game data and the next one was missing; both end as
        // nullopt. Reading a configuration directly would keep the empty text.
        EXPECT_EQ(config->CardBackgroundPath, std::nullopt);
        EXPECT_EQ(config->ScratchBackgroundPath, std::nullopt);
        EXPECT_EQ(config->ScratchForegroundPath, Text("fg.png"));
        EXPECT_EQ(config->Multiplier5xIcon, Text("5x.png"));
        EXPECT_EQ(config->Multiplier10xIcon, std::nullopt);
        EXPECT_EQ(config->SplashImagePath, Text("splash.png"));
        // Game data has no say in the type here, so the default stays, in the derived
        // configuration too.
        EXPECT_EQ(config->Type, ScratchCardConfigVO::ScratchCardType::MATCH_3_OF_6);
        // The game data held 9 and 2, so zeros prove that the counts are not copied.
        EXPECT_EQ(config->TotalItemCount, 0);
        EXPECT_EQ(config->CurrentItemCount, 0);
        EXPECT_EQ(config->LogoImagePath, std::nullopt);
    }
}

TEST_F(GameConfigTest, AScratchConfigurationWritesColoursTypeAndImagesOnly) {
    auto config = Make<ScratchCardConfigVO>();
    // Grey falls between two bytes: 0.5 times 255 is 127.5, which is written as 0x80.
    config->ScratchContainerBorderColor = GREY;
    config->ScratchContainerFillColor = Engine::Color::white();
    config->TitleTextColor = {1, 0, 0, 128 / 255.0f};
    config->PrizeValueTextColorCash = Engine::Color::green();
    config->PrizeValueTextColorTokens = Engine::Color::blue();
    config->PrizeTypeTextColor = Engine::Color::black();
    config->PrizeNumberTextColor = CLEAR;
    // These channels land on whole bytes: 0.2, 0.4, 0.6 and 0.8 times 255 are 51, 102, 153 and
    // 204, written as 336699CC.
    config->PrizeMatchTextColor = {0.2f, 0.4f, 0.6f, 0.8f};
    config->Type = ScratchCardConfigVO::ScratchCardType::MATCH_7_OF_15;
    config->CardLogoPath = "logo.png";
    // Set to empty rather than left unset, because the writer keeps the two apart: empty text is
    // written as "" and nullopt as null.
    config->CardBackgroundPath = "";
    config->Multiplier5xIcon = "5x.png";
    // The splash, the logo and both counts are set only to show that they do not appear in the
    // JSON.
    config->SplashImagePath = "splash.png";
    config->LogoImagePath = "game-logo.png";
    config->TotalItemCount = 9;
    config->CurrentItemCount = 3;
    const std::string json = config->Serialization()->SerializeToJSONString();
    // An exact comparison: a change in key order, spacing or the case of the hex digits fails
    // here.
    EXPECT_EQ(json, R"({"ScratchContainerBorderColor":"0x808080FF","ScratchContainerFillColor":"0xFFFFFFFF",)"
                    R"("TitleTextColor":"0xFF000080","PrizeValueTextColorCash":"0x00FF00FF",)"
                    R"("PrizeValueTextColorTokens":"0x0000FFFF","PrizeTypeTextColor":"0x000000FF",)"
                    R"("PrizeNumberTextColor":"0x00000000","PrizeMatchTextColor":"0x336699CC","Type":1,)"
                    R"("CardLogoPath":"logo.png","CardBackgroundPath":"","ScratchBackgroundPath":null,)"
                    R"("ScratchForegroundPath":null,"Multiplier5xIcon":"5x.png","Multiplier10xIcon":null})");

    // Read again: the written values come back, the others at their reading defaults.
    auto back = Read<ScratchCardConfigVO>(json);
    for (const auto& [key, member] : SCRATCH_COLOURS) {
        SCOPED_TRACE(key);
        const Engine::Color wrote = (*config).*member;
        const Engine::Color read = (*back).*member;
        // Each channel comes back as its written byte: the nearest 255th, halves to even.
        auto byte = [](float channel) {
            // Grey shows why the written value cannot be compared directly: 0.5 becomes 127.5,
            // rounds to 128 and comes back as 128/255, about 0.502.
            return static_cast<float>(std::nearbyint(channel * 255.0f)) / 255.0f;
        };
        ExpectColor(read, {byte(wrote.r), byte(wrote.g), byte(wrote.b), byte(wrote.a)});
    }
    EXPECT_EQ(back->Type, config->Type);
    // The round trip keeps empty and nullopt distinct: the background comes back as "", the unset
    // paths as nullopt.
    for (const auto& [key, member] : SCRATCH_IMAGES)
        EXPECT_EQ((*back).*member, (*config).*member) << key;
    // The splash was never written, so "splash.png" is lost and the reading default takes its
    // place.
    EXPECT_EQ(back->SplashImagePath, Text(""));
    EXPECT_EQ(back->LogoImagePath, std::nullopt);
    EXPECT_EQ(back->TotalItemCount, 0);
    EXPECT_EQ(back->CurrentItemCount, 0);
}

// The tic-tac-toe and bingo configurations read alike; they differ in what they write.
template <typename Config>
void ExpectBoardConfigReading() {
    // Works for any Config that can be built from JSON text and from a colour with two paths, and
    // that has these four members.
    auto empty = Read<Config>("{}");
    EXPECT_EQ(empty->SplashImagePath, Text(""));
    EXPECT_EQ(empty->LogoImagePath, std::nullopt);
    EXPECT_EQ(empty->TotalItemCount, 0);
    EXPECT_EQ(empty->CurrentItemCount, 0);
    // A single text argument selects the constructor that parses JSON, so that route is tested
    // beside Read.
    auto full = Make<Config>(
        R"({"splash_image_path": "s.png", "totalItemCount": 6, "currentItemCount": 2, "logo_image_path": "l.png"})");
    EXPECT_EQ(full->SplashImagePath, Text("s.png"));
    EXPECT_EQ(full->TotalItemCount, 6);
    EXPECT_EQ(full->CurrentItemCount, 2);
    EXPECT_EQ(full->LogoImagePath, Text("l.png"));
    // Only the two paths are checked; the colour is there to select this constructor.
    auto made = Make<Config>(Engine::Color::red(), "logo.png", "splash.png");
    EXPECT_EQ(made->LogoImagePath, Text("logo.png"));
    EXPECT_EQ(made->SplashImagePath, Text("splash.png"));
}

TEST_F(GameConfigTest, BoardConfigurationsReadSplashCountsAndLogo) {
    ExpectBoardConfigReading<RadAreVaConfigVO>();
    ExpectBoardConfigReading<VoravAveviConfigVO>();
}

TEST_F(GameConfigTest, BoardConfigurationsWriteOnlyTheirNonEmptyPaths) {
    struct Case {
        Text logo, splash;
        const char* ticTacToe;
        const char* bingo;
    };
    // The logo is empty in the first case and the splash nullopt in the second, so both ways of
    // having no path are tried. Tic-tac-toe puts the logo before the splash, while bingo leaves
    // the logo out even when it is set.
    const Case cases[] = {
        {"", "s.png", R"({"splash_image_path":"s.png","totalItemCount":6,"currentItemCount":2})",
         R"({"splash_image_path":"s.png","totalItemCount":6,"currentItemCount":2})"},
        {"l.png", std::nullopt, R"({"logo_image_path":"l.png","totalItemCount":6,"currentItemCount":2})",
         R"({"totalItemCount":6,"currentItemCount":2})"},
        {"l.png", "s.png",
         R"({"logo_image_path":"l.png","splash_image_path":"s.png","totalItemCount":6,"currentItemCount":2})",
         R"({"splash_image_path":"s.png","totalItemCount":6,"currentItemCount":2})"},
    };
    for (const auto& c : cases) {
        auto ticTacToe = Make<RadAreVaConfigVO>(Engine::Color::black(), c.logo, c.splash);
        auto bingo = Make<VoravAveviConfigVO>(Engine::Color::black(), c.logo, c.splash);
        ticTacToe->TotalItemCount = bingo->TotalItemCount = 6;
        ticTacToe->CurrentItemCount = bingo->CurrentItemCount = 2;
        const std::string ticTacToeJson = ticTacToe->Serialization()->SerializeToJSONString();
        const std::string bingoJson = bingo->Serialization()->SerializeToJSONString();
        EXPECT_EQ(ticTacToeJson, c.ticTacToe);
        EXPECT_EQ(bingoJson, c.bingo);

        // Read again: the written values come back, the others at their reading defaults.
        auto ticTacToeBack = Read<RadAreVaConfigVO>(ticTacToeJson);
        auto bingoBack = Read<VoravAveviConfigVO>(bingoJson);
        // Works out what reading must return: a splash that was not written comes back as empty
        // text, so nullopt goes in and "" comes out.
        const Text splashBack = c.splash && !c.splash->empty() ? c.splash : Text("");
        // The logo goes the other way: an empty one is not written and comes back as nullopt.
        const Text logoBack = c.logo && !c.logo->empty() ? c.logo : std::nullopt;
        EXPECT_EQ(ticTacToeBack->SplashImagePath, splashBack);
        EXPECT_EQ(ticTacToeBack->LogoImagePath, logoBack);
        EXPECT_EQ(bingoBack->SplashImagePath, splashBack);
        // Even "l.png" is gone after the trip, since bingo reads a logo but never writes one.
        EXPECT_EQ(bingoBack->LogoImagePath, std::nullopt);
        EXPECT_EQ(ticTacToeBack->TotalItemCount, 6);
        EXPECT_EQ(ticTacToeBack->CurrentItemCount, 2);
        EXPECT_EQ(bingoBack->TotalItemCount, 6);
        EXPECT_EQ(bingoBack->CurrentItemCount, 2);
    }
}

TEST_F(GameConfigTest, BoardConfigurationsFromGameDataTakeTheInterfaceLogoAndTheGameSplash) {
    constexpr char GAME[] =
        R"({"logoImagePath": "logo.png", "splashImagePath": "splash.png", "totalItemCount": 5})";
    // The game record is a temporary that dies at the end of this statement, so the configuration
    // must own copies of what it takes.
    auto ticTacToe = Make<RadAreVaConfigVO>(*Read<TicTacToeCardGameDataVO>(GAME));
    auto bingo = Make<VoravAveviConfigVO>(*Read<BingoCardGameDataVO>(GAME));
    EXPECT_EQ(ticTacToe->LogoImagePath, Text("logo.png"));
    EXPECT_EQ(ticTacToe->SplashImagePath, Text("splash.png"));
    // The game data says 5; zero shows that only the paths are taken.
    EXPECT_EQ(ticTacToe->TotalItemCount, 0);
    EXPECT_EQ(bingo->LogoImagePath, Text("logo.png"));
    EXPECT_EQ(bingo->SplashImagePath, Text("splash.png"));
    EXPECT_EQ(bingo->TotalItemCount, 0);

    // The same text gives the crossword configuration no logo, unlike the two above.
    auto crossword = Make<DorovedarOredConfigVO>(*Read<DorovedarOredCardGameDataVO>(GAME));
    EXPECT_EQ(crossword->LogoImagePath, std::nullopt);
    EXPECT_EQ(crossword->ContestBannerImagePath, std::nullopt);
}

}  // namespace
