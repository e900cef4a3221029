/*
 * Checks that the rules and facts buttons of five game screens sound exactly one click per press.
 * For each row of a table, a local server is set to the answer that opens the game, a run is
 * started against it, and the console taps its way from the lobby to the screen. The run's printed
 * output is the only evidence: the sound lines between two markers are counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::FastRunArgs;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;
using Vexlo::Run::Testing::StartLocalServer;

constexpr double kBound = 90;

// The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
// twice in "aaa".
size_t Occurrences(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

// A game screen, reached from the lobby by a signed-in player, whose rules and facts buttons are
// tapped: each press clicks once.
struct GameScreen {
    const char* name;
    const char* endpoint;  // the local server's endpoint whose fixture case opens the game
    const char* fixtureCase;
    const char* tile;
    const char* screen;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GameScreen.
void PrintTo(const GameScreen& game, std::ostream* os) {
    *os << game.name;
}

// Three rows tap the same "Lotto Classic" tile, so only the fixture case decides which screen
// opens. An empty endpoint leaves the server's answers as they are.
const GameScreen kScreens[] = {
    {"KenoCard", "", "", "Keno Rush", "ViewKenoCardsController"},
    {"PowerBall", "/api/2.0/lotto/load-lobby", "power-ball", "Power Ball", "ViewPowerBallController"},
    {"ScratchCard", "/api/2.0/lotto/load-tile", "scratch-7of15", "Lotto Classic",
     "ViewScratchCard7of15ControllerNew"},
    {"TicTacToeBoard", "/api/2.0/lotto/load-tile", "tic-tac-toe", "Lotto Classic",
     "ViewScratchRadAreVaController"},
    {"Crossword", "/api/2.0/lotto/load-tile", "crossword", "Lotto Classic", "ViewDorovedarOredController"},
};

class ButtonSoundConsoleTest : public ConsoleRunTest, public ::testing::WithParamInterface<GameScreen> {};

TEST_P(ButtonSoundConsoleTest, TheRulesAndFactsButtonsClickOncePerPress) {
    const GameScreen& game = GetParam();
    StartLocalServer(server);
    if (*game.endpoint) server->SetCase(game.endpoint, game.fixtureCase);
    run = std::make_unique<RunProcess>(FastRunArgs({"--server", server->BaseURL()}));
    Next("state lobby\n");
    SignInLocalEmailPlayer(*run, seen, kBound);
    Next("lobby: ");
    run->Write(std::string("wait 1\ntap ") + game.tile + "\n");
    Next(std::string("screen [UGUI VIEW] ") + game.screen);
    // Once the screen has played in and its intro has gone.
    run->Write("wait 8\ntap OFFICIAL RULES\nwait 1\ntap SWEEPSTAKES FACTS\nwait 1\nprint\n");
    // Skips to the rules button's tap, so that the text taken next holds both click sounds but
    // none from the way here.
    Next("/RulesBtn");
    const std::string pressed = Next("on screen:");
    EXPECT_NE(pressed.find("/FactsBtn"), std::string::npos) << pressed;
    EXPECT_EQ(Occurrences(pressed, "sound ZMBTN2.wav\n"), 2u) << pressed;
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonSoundConsoleTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<GameScreen>& info) { return info.param.name; });

}  // namespace
