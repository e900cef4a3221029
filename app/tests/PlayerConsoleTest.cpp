#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "engine/testing/EngineTest.h"

namespace {

using Vexlo::Run::Testing::RunProcess;

constexpr double kBound = 90;

::testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& fragments) {
    size_t from = 0;
    for (const auto& f : fragments) {
        const size_t at = text.find(f, from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << f << "\" missing (in order) from:\n" << text;
        from = at + f.size();
    }
    return ::testing::AssertionSuccess();
}

// The default run: the lobby, then the player's commands, each answered; the end of the input ends it.
TEST(PlayerConsoleTest, TheDefaultRunAnswersEveryActionAndEndsWithTheInputOnceTheLobbyIsUp) {
    RunProcess run({"--clock", "fast"});
    ASSERT_TRUE(run.WaitForOutput("lobby: ", kBound)) << run.Output();
    const size_t lobby = run.Output().size();
    run.Write(
        "menu\nwait 2\ntap MUSIC\ntap SUPPORT\nwait 1\npage app://close\nwait 1\n"
        "tap \x1b[31mRED\nmenu\nwait 2\ntap Lotto Winners\nwait 2\n");
    run.CloseInput();
    EXPECT_EQ(run.WaitForExit(kBound), 0) << run.Output();
    const std::string after = run.Output().substr(lobby);
    EXPECT_TRUE(InOrder(after, {"screen [UGUI APP MENU] ViewAppMenuController",
                                "tap: \"MUSIC\" does not take taps now (hidden under a collapsed",
                                "opens outside: http://127.0.0.1:", "/support\n", "closed page",
                                "tap: nothing on screen is named or labelled \"\\x1b[31mRED\"",
                                "screen [UGUI VIEW] ViewLottoWinnersConteroller", "end of input"}));
    EXPECT_EQ(after.find('\x1b'), std::string::npos) << "a typed escape byte never reaches the terminal";
    // The settings' items are folded away: print shows no MUSIC while SETTINGS is closed.
    EXPECT_EQ(after.find("\"MUSIC\"\n"), std::string::npos);
}

// A guest's lobby and registration: the bar shows the lobby's balance, the modal covers the lobby (a tap
// behind it is refused with what covers it), and the account item's register button opens the registration
// page in the app, its query left out.
TEST(PlayerConsoleTest, ACoveredTileRefusesItsTapAndRegisterOpensThePageInTheApp) {
    RunProcess run({"--clock", "fast"});
    ASSERT_TRUE(run.WaitForOutput("lobby: ", kBound)) << run.Output();
    const size_t lobby = run.Output().size();
    run.Write("wait 3\nprint\ntap Lucky Lines\n");
    // The modal's screen loads off the run's clock: the covered tap goes once it is there and in.
    ASSERT_TRUE(run.WaitForOutput("screen [UGUI PROMPT] LottoPathRegistrationModalController", kBound))
        << run.Output();
    run.Write("wait 2\ntap Lotto Classic\nwait 1\naccount\nwait 2\ntap Register\nwait 2\n");
    run.CloseInput();
    EXPECT_EQ(run.WaitForExit(kBound), 0) << run.Output();
    const std::string after = run.Output().substr(lobby);
    // The bar's count has caught up with the balance the lobby brought.
    EXPECT_TRUE(InOrder(run.Output(), {"lobby: ", " 12500 tokens\n", "CurrentTokensLabel \"12,500\"\n"}));
    EXPECT_TRUE(InOrder(
        after, {"screen [UGUI PROMPT] LottoPathRegistrationModalController",
                "tap: \"Lotto Classic\" does not take taps now (covered by ", "LottoPathRegistrationModal",
                "screen [UGUI USER LOGIN] GenericErrorController", "tap ", "GenericError/",
                "page [in-app] http://127.0.0.1:", "/api/1.0/lotto/register\n", "end of input"}));
    const size_t page = after.find("page [in-app] ");
    ASSERT_NE(page, std::string::npos);
    const std::string line = after.substr(page, after.find('\n', page) - page);
    EXPECT_EQ(line.find('?'), std::string::npos) << line;
}

// The partial-win prompts of earlier days credit their tokens on closing; the bar's count follows.
TEST(PlayerConsoleTest, TheBarsTokenCountFollowsACredit) {
    RunProcess run({"--clock", "fast", "--case", "api/2.0/lotto/load-lobby=partial-wins"});
    ASSERT_TRUE(run.WaitForOutput("screen [UGUI PROMPT] PartialWinPromptController", kBound)) << run.Output();
    ASSERT_TRUE(run.WaitForOutput("lobby: ", kBound)) << run.Output();
    ASSERT_TRUE(InOrder(run.Output(), {"lobby: ", " 12500 tokens\n"}));
    const size_t lobby = run.Output().size();
    run.Write("wait 4\ntap X\nwait 6\ntap PLAY NOW!\nwait 4\nprint\n");
    run.CloseInput();
    EXPECT_EQ(run.WaitForExit(kBound), 0) << run.Output();
    const std::string after = run.Output().substr(lobby);
    EXPECT_TRUE(InOrder(after, {"closed [UGUI PROMPT] PartialWinPromptController", "tap ", "PlayNowBtn",
                                "CurrentTokensLabel \"14,000\"\n", "end of input"}));
}

// The local server's keno schedule follows the run's clock: with the fast clock the next draw comes
// in seconds of wall time, well inside the run's own time limit.
TEST(PlayerConsoleTest, TheFastClockReachesTheNextKenoDraw) {
    RunProcess run({"--until", "draw", "--clock", "fast"});
    EXPECT_EQ(run.WaitForExit(4 * kBound), 0) << run.Output();
    EXPECT_TRUE(InOrder(run.Output(), {"keno: contest ", "draw in ", "state draw", "reached draw after "}));
    EXPECT_EQ(run.Output().find("time limit"), std::string::npos) << run.Output();
}

TEST(PlayerConsoleTest, WithoutTheLocalFileKeyTheBootEndsOnTheFatalErrorAtOnce) {
    Engine::Testing::TempDir dir;
    const std::string settings = (dir.path() / "settings.json").string();
    {
        // The local server's settings without the key.
        std::ifstream in(std::string(VEXLO_SOURCE_DIR) + "/devserver/local.settings.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream out(settings);
        std::string kept = "{";
        for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
            const std::string line = text.substr(at, end - at);
            if (line.find("\": ") == std::string::npos || line.find("LOCAL_FILE_KEY") != std::string::npos)
                continue;
            std::string pair = line.substr(line.find('"'));
            if (pair.back() == ',') pair.pop_back();
            kept += (kept.size() > 1 ? "," : "") + pair;
        }
        out << kept << "}";
    }
    RunProcess run({"--clock", "fast", "--settings", settings, "--until", "lobby", "--time-limit", "20"});
    EXPECT_EQ(run.WaitForExit(kBound), 1) << run.Output();
    // The fatal screen itself shows, though the configuration (the bundle host) never came.
    EXPECT_TRUE(InOrder(run.Output(), {"LocalFiles.LOCAL_FILE_KEY", "FATAL ERROR: ", "(LocalFileKeyMissing)",
                                       "screen [UGUI FATAL ERROR] ViewMaintenanceErrorController",
                                       "TryAgainButton [button]", "ended by a fatal error"}));
    EXPECT_EQ(run.Output().find("No Asset Bundle URL"), std::string::npos);
    EXPECT_EQ(run.Output().find("time limit"), std::string::npos);
}

}  // namespace
