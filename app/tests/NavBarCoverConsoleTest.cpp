#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/RunProcess.h"
#include "engine/testing/EngineTest.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::FastRunArgs;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;

constexpr double kBound = 90;
constexpr char kRoot[] = "QuibboApplication/FWContentRootUGUI/";

// The screens that replace the lobby hide the navigation bar: every one of their buttons takes the
// player's tap, the top ones too. A fully registered player (signed in by a first run over the same
// data folder) walks the app menu's results screens.
class NavBarCoverConsoleTest : public ConsoleRunTest {
protected:
    void Start() {
        seen = 0;
        run = std::make_unique<RunProcess>(FastRunArgs({"--data-dir", dir.str()}));
    }
    // Taps the target and expects the screen it opens; a covered control fails here.
    void TapOpens(const std::string& target, const std::string& screen) {
        run->Write("wait 1\ntap " + target + "\n");
        const std::string text = Next(screen);
        EXPECT_EQ(text.find("does not take taps"), std::string::npos) << text;
    }

    Engine::Testing::TempDir dir;
};

TEST_F(NavBarCoverConsoleTest, TheResultsScreensTopButtonsTakeTapsWithTheBarHidden) {
    Start();
    Next("state lobby\n");
    SignInLocalEmailPlayer(*run, seen, kBound);
    Quit();

    Start();
    Next("state lobby\n");
    run->Write("wait 2\nmenu\n");
    Next("screen [UGUI APP MENU] ViewAppMenuController");
    TapOpens("Lotto Check My Numbers", "screen [UGUI VIEW] ViewCheckMyNumbersMenuController");
    run->Write("wait 3\n");
    TapOpens(std::string("\"") + kRoot +
                 "[CG] - UGUI VIEW/ViewCheckMyNumbersMenu/Visuals/Scroller/Viewport/Content/"
                 "CheckMyNumbersMenuItemView/Button\"",
             "screen [UGUI VIEW] ViewCheckMyNumbersResultsController");
    run->Write("wait 3\n");
    TapOpens("?", "screen [UGUI MODAL] ViewCheckMyNumbersHelpController");
    TapOpens(std::string("\"") + kRoot + "[CG] - UGUI MODAL/ViewCheckMyNumbersHelp/Visuals/BackButton\"",
             "closed [UGUI MODAL] ViewCheckMyNumbersHelpController");
    TapOpens("MATCH KEY", "screen [UGUI MODAL] ViewCheckMyNumbersMatchKeyController");
    Quit();

    // The winners screen's tabs sit in its top part.
    Start();
    Next("state lobby\n");
    run->Write("wait 2\nmenu\n");
    Next("screen [UGUI APP MENU] ViewAppMenuController");
    TapOpens("Lotto Winners", "screen [UGUI VIEW] ViewLottoWinnersConteroller");
    run->Write("wait 3\ntap LOTTO WINNERS\nwait 1\ntap INSTANT WINNERS\nwait 1\nplayer\n");
    const std::string tabs = Next("player gold");
    EXPECT_EQ(tabs.find("does not take taps"), std::string::npos) << tabs;
    EXPECT_NE(
        tabs.find("tap " + std::string(kRoot) + "[CG] - UGUI VIEW/ViewLottoWinners/Tabs/TabInstant/Button"),
        std::string::npos)
        << tabs;
}

}  // namespace
