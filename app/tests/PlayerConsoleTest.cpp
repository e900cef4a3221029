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
        "tap \x1b[31mRED\nmenu\nwait 2\ntap QUIBBO WINNERS\nwait 1\n");
    run.CloseInput();
    EXPECT_EQ(run.WaitForExit(kBound), 0) << run.Output();
    const std::string after = run.Output().substr(lobby);
    EXPECT_TRUE(InOrder(after, {"screen [UGUI APP MENU] ViewAppMenuController",
                                "tap: \"MUSIC\" does not take taps now (hidden under a collapsed",
                                "opens outside: http://127.0.0.1:", "/support\n", "closed page",
                                "tap: nothing on screen is named or labelled \"\\x1b[31mRED\"",
                                "not built yet: ", "end of input"}));
    EXPECT_EQ(after.find('\x1b'), std::string::npos) << "a typed escape byte never reaches the terminal";
    // The settings' items are folded away: print shows no MUSIC while SETTINGS is closed.
    EXPECT_EQ(after.find("\"MUSIC\"\n"), std::string::npos);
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
