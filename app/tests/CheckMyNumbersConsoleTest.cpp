#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "engine/testing/EngineTest.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::FastRunArgs;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;

// Wall-time bound for what the run should reach on its own soon (its clock runs fast).
constexpr double kBound = 90;

// A person at the run's console against the run's own local game server, on a data folder that a
// second run finds again: the app menu is built once per run, so a player signed in by an earlier run
// is the one whose menu shows the fully registered items.
class CheckMyNumbersConsoleTest : public ConsoleRunTest {
protected:
    void Start() {
        seen = 0;
        run = std::make_unique<RunProcess>(FastRunArgs({"--data-dir", dir.str()}));
    }

    Engine::Testing::TempDir dir;
};

TEST_F(CheckMyNumbersConsoleTest, AFullyRegisteredPlayersAppMenuItemOpensTheMenuOfGames) {
    Start();
    Next("state lobby\n");
    SignInLocalEmailPlayer(*run, seen, kBound);
    run->Write("player\n");
    Next("player gold, fully registered");
    Quit();

    Start();
    Next("state lobby\n");
    run->Write("player\n");
    Next("player gold, fully registered");
    run->Write(
        "wait 2\ntap QuibboApplication/FWContentRootUGUI/[CG] - UGUI "
        "NAVBAR/ViewNavBar/Visuals/TopBarContainer/MenuButton\n");
    Next("screen [UGUI APP MENU] ViewAppMenuController");
    Next("Label \"Lotto Check My Numbers\"");
    run->Write("wait 1\ntap Lotto Check My Numbers\n");
    Next("screen [UGUI VIEW] ViewCheckMyNumbersMenuController");
    EXPECT_NE(Next("Instruction \"Tap on a tile to Check Your Numbers and see if You Won!\"")
                  .find("Greeting \"Hi, Local!\""),
              std::string::npos);
    // Once the tile images are in, every game of the menu stands in the carousel, the power prize with
    // its jackpot.
    run->Write("wait 3\nprint\n");
    const std::string carousel = Next("[CG] - UGUI NAVBAR");
    EXPECT_NE(carousel.find("Jackpot \"$1,250,000.00\""), std::string::npos) << carousel;
    size_t tiles = 0;
    for (size_t at = carousel.find("CheckMyNumbersMenuItemView"); at != std::string::npos;
         at = carousel.find("CheckMyNumbersMenuItemView", at + 1))
        ++tiles;
    EXPECT_EQ(tiles, 3u);
}

}  // namespace
