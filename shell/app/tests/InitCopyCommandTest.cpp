/*
 * Checks that the command puts the server's texts over the default ones and turns a written
 * backslash-n into a real line break. The fixture loads the defaults, then sets two server texts
 * in the app data; executing the command brings them into the locale manager, where the tests read
 * them.
 */
#include <gtest/gtest.h>

#include "engine/net/Reachability.h"
#include "engine/testing/EngineTest.h"
#include "framework/locale/LocaleManager.h"
#include "server/data/AppDataVO.h"
#include "server/data/CopyConstants.h"
#include "shell/app/InitCopyCommand.h"
#include "shell/context/AppContent.h"

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Command::InitCopyCommand;

namespace {
class InitCopyCommandTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto app = AppContent::Instance();
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        // The defaults go in first, so that CP_FE_HEADER has a text to be replaced and CP_GE_SORRY
        // one to keep.
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        // In the source a doubled backslash is one character, so this text holds a backslash and
        // an n, not a line break.
        app->AppData->Copy.Set("CP_FE_HEADER", "Oops\\nTry again");
        app->AppData->Copy.Set("CP_NEW_KEY", "two\\n\\nbreaks, one real\nbreak, a \\t kept");
    }
    static std::string Copy(const std::string& key) {
        return AppContent::Instance()->LocaleManager->GetCopy(key);
    }
};
}  // namespace

TEST(InitCopyCommandLineBreaks, OnlyBackslashNBecomesALineBreak) {
    struct Case {
        const char* in;
        const char* out;
    };
    // In the fifth case two backslashes stand before the n: the first stays and the second forms
    // the break with the n, so a doubled backslash does not protect it.
    for (Case c : {Case{"plain", "plain"}, Case{"a\\nb", "a\nb"}, Case{"\\n\\n", "\n\n"},
                   Case{"real\nbreak", "real\nbreak"}, Case{"tab \\t and \\\\n", "tab \\t and \\\n"},
                   Case{"ends with \\", "ends with \\"}, Case{"", ""}}) {
        EXPECT_EQ(InitCopyCommand::ReplaceLineBreaks(c.in), c.out) << c.in;
    }
}

TEST_F(InitCopyCommandTest, ServerCopyReplacesDefaultsAndOtherKeysKeepTheirs) {
    // Read before the command runs, so the test does not depend on the wording of the default.
    const std::string untouched = Copy("CP_GE_SORRY");
    bool completed = false;
    auto cmd = Make<InitCopyCommand>();
    cmd->OnComplete().Add([&] { completed = true; });
    cmd->Execute();
    EXPECT_TRUE(completed);
    EXPECT_EQ(Copy("CP_FE_HEADER"), "Oops\nTry again");
    EXPECT_EQ(Copy("CP_NEW_KEY"), "two\n\nbreaks, one real\nbreak, a \\t kept");
    EXPECT_EQ(Copy("CP_GE_SORRY"), untouched);
}

TEST_F(InitCopyCommandTest, OfflineItRunsAgainFiveSecondsLaterAndDisposingStopsIt) {
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    bool completed = false;
    auto cmd = Make<InitCopyCommand>();
    cmd->OnComplete().Add([&] { completed = true; });
    cmd->Execute();
    // The retry is due at 5 seconds: not yet at 4.9, passed at 5.1.
    Advance(4.9);
    EXPECT_FALSE(completed);
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(0.2);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Copy("CP_FE_HEADER"), "Oops\nTry again");

    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    bool second = false;
    auto waiting = Make<InitCopyCommand>();
    waiting->OnComplete().Add([&] { second = true; });
    waiting->Execute();
    // Disposed while its retry is pending; the 6 seconds below go past the time at which it would
    // have run, with the network back.
    waiting->Dispose();
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(6);
    EXPECT_FALSE(second);
}
