#include <gtest/gtest.h>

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

size_t Occurrences(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

// The run says what a player hears. A player who turns the music off in the menu does not hear it
// come back on the next start over the same data folder: the saved flag mutes the music group as the
// app is entered.
TEST(SoundRunTest, MusicTurnedOffStaysOffOnTheNextStart) {
    Engine::Testing::TempDir data;
    const std::string folder = (data.path() / "player").string();
    {
        RunProcess run({"--until", "never", "--time-limit", "120", "--clock", "fast", "--data-dir", folder});
        ASSERT_TRUE(run.WaitForOutput("state lobby\n", kBound)) << run.Output();
        EXPECT_EQ(run.Output().find("sound music"), std::string::npos) << "the music plays for a new player";
        run.Write("menu\nwait 3\ntap SETTINGS\nwait 2\ntap MUSIC\nwait 2\nquit\n");
        EXPECT_EQ(run.WaitForExit(kBound), 0) << run.Output();
        EXPECT_TRUE(InOrder(run.Output(), {"sound MenuMusic.wav\n", "state lobby\n", "tap ", "tap ",
                                           "sound music muted\n", "quit"}));
    }
    RunProcess again({"--until", "boot-end", "--time-limit", "120", "--clock", "fast", "--data-dir", folder});
    EXPECT_EQ(again.WaitForExit(kBound), 0) << again.Output();
    EXPECT_TRUE(
        InOrder(again.Output(), {"sound MenuMusic.wav\n", "sound music muted\n", "state boot-end\n"}));
    EXPECT_EQ(Occurrences(again.Output(), "sound music"), 1u) << again.Output();
    EXPECT_EQ(again.Output().find("sound effects"), std::string::npos) << "the effects stay as they were";
}

}  // namespace
