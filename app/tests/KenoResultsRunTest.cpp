#include <gtest/gtest.h>

#include <memory>
#include <regex>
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

// A person at the run's console opens the keno results prompts against the run's own local game
// server. The app menu is built once per run, so a first run signs in the local e-mail account and
// the later runs, over the same data folder, are the fully registered player's.
class KenoResultsRunTest : public ConsoleRunTest {
protected:
    void Start(const std::vector<std::string>& cases = {}) {
        seen = 0;
        std::vector<std::string> args = FastRunArgs({"--data-dir", dir.str()});
        for (const auto& c : cases) {
            args.push_back("--case");
            args.push_back(c);
        }
        run = std::make_unique<RunProcess>(args);
    }
    void SignInOnce() {
        Start();
        Next("state lobby\n");
        SignInLocalEmailPlayer(*run, seen, kBound);
        Quit();
    }
    // The menu of a fully registered player, open, with the item shown.
    void OpenMenuItem(const std::string& item) {
        run->Write("wait 2\nmenu\n");
        Next("screen [UGUI APP MENU] ViewAppMenuController");
        Next("Label \"" + item + "\"");
        run->Write("wait 1\ntap " + item + "\n");
    }

    Engine::Testing::TempDir dir;
};

TEST_F(KenoResultsRunTest, AFullyRegisteredPlayerPagesTheDrawingsAndSeesTheWeeklyEntries) {
    SignInOnce();

    Start();
    Next("state lobby\n");
    OpenMenuItem("KENO DID I WIN?");
    Next("screen [UGUI LOADER] ViewLottoLoaderController");
    Next("screen [UGUI PROMPT] KenoDidIWinPromptController");
    // A player who played no keno card has no drawings to look back on (paging through played
    // drawings is the console test's matter).
    const std::string none = Next("DrawingNumbersPendingLbl \"There are no played games.\"");
    EXPECT_EQ(none.find("CardNumberLbl"), std::string::npos) << "no cards of anybody else: " << none;
    EXPECT_EQ(none.find("LeftArrowBtn [button]"), std::string::npos) << none;
    run->Write("wait 1\ntap CLOSE\nwait 1\n");
    Next("closed [UGUI PROMPT] KenoDidIWinPromptController");

    OpenMenuItem("KENO WEEKLY ENTRIES");
    Next("screen [UGUI PROMPT] SweepsPromptController");
    const std::string entries = Next("DrawDateLbl \"");
    const std::string drawDate = Next("\"");
    EXPECT_TRUE(std::regex_match(drawDate, std::regex(R"([0-9]{2}/[0-9]{2}/[0-9]{2}")"))) << drawDate;
    for (const char* text : {"\"Weekly Sweeps\"", "\"7\"", "\"NEXT DRAWING\"", "\"J.\"", "\"TX\""})
        EXPECT_NE(entries.find(text), std::string::npos) << text << " in\n" << entries;
    EXPECT_EQ(entries.find("NoWinnerLbl"), std::string::npos);
    Quit();

    // No past drawings; then the weekly entries fail.
    Start({"api/1.0/keno/load-previous-did-i-wins=empty", "api/1.0/keno/get-weekly-entries=failure"});
    Next("state lobby\n");
    OpenMenuItem("KENO DID I WIN?");
    Next("screen [UGUI PROMPT] KenoDidIWinPromptController");
    const std::string empty = Next("KenoPayTablePrompt");
    EXPECT_NE(empty.find("\"There are no played games.\""), std::string::npos) << empty;
    for (const char* hidden : {"EARLIER", "LATER", "CHOOSE A DRAWING"})
        EXPECT_EQ(empty.find(hidden), std::string::npos) << hidden << " in\n" << empty;
    run->Write("wait 1\ntap CLOSE\nwait 1\n");
    Next("closed [UGUI PROMPT] KenoDidIWinPromptController");
    OpenMenuItem("KENO WEEKLY ENTRIES");
    const std::string failed =
        Next("FATAL ERROR: ERROR / Out of sync with server (HandleLoadWeeklyEntriesServiceFailure)");
    EXPECT_EQ(failed.find("SweepsPromptController"), std::string::npos) << "the prompt never shows";
    run->Write("quit\n");
    run->WaitForExit(kBound);
    run.reset();

    // A failing first call.
    Start({"api/1.0/keno/load-previous-did-i-wins=failure"});
    Next("state lobby\n");
    OpenMenuItem("KENO DID I WIN?");
    Next("FATAL ERROR: ERROR / Out of sync with server (HandleLoadPreviousKenoDidIWinsServiceFailure)");
    run->Write("quit\n");
    run->WaitForExit(kBound);
    run.reset();

    // Keno maintenance: the prompt closes before it shows and the loader goes.
    Start({"api/1.0/keno/load-previous-did-i-wins=maintenance"});
    Next("state lobby\n");
    OpenMenuItem("KENO DID I WIN?");
    Next("screen [UGUI LOADER] ViewLottoLoaderController");
    const std::string closed = Next("closed [UGUI LOADER] ViewLottoLoaderController");
    run->Write("wait 1\nplayer\n");
    const std::string after = Next("player gold");
    EXPECT_EQ((closed + after).find("KenoDidIWinPromptController"), std::string::npos) << closed << after;
}

}  // namespace
