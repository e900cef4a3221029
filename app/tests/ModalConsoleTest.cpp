#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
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

constexpr double kBound = 90;
constexpr char kPrompt[] = "QuibboApplication/FWContentRootUGUI/[CG] - UGUI PROMPT/";

// The temporary data folder a run names as it starts.
std::string TemporaryFolderOf(const std::string& output) {
    std::smatch m;
    if (!std::regex_search(output, m, std::regex("data folder (\\S+) \\(temporary\\)"))) return {};
    return m[1];
}

// The process that runs the app: the run's child when the run watches its folder from a parent,
// else the run itself.
pid_t AppProcessOf(pid_t run) {
    std::ifstream children("/proc/" + std::to_string(run) + "/task/" + std::to_string(run) + "/children");
    pid_t child = 0;
    return children >> child ? child : run;
}

// Dialogs over the lobby and the app menu's prompts, as a player at the console meets them. The
// input of each run is written at once, with waits between the lines.
class ModalConsoleTest : public ConsoleRunTest {
protected:
    void Start(const std::vector<std::string>& more = {}) {
        seen = 0;
        std::vector<std::string> args{"--data-dir", dir.str()};
        args.insert(args.end(), more.begin(), more.end());
        run = std::make_unique<RunProcess>(FastRunArgs(args));
    }
    // A first run over the test's folder signs the local e-mail player in; the next runs find
    // them fully registered.
    void SignInOnce() {
        Start();
        Next("state lobby\n");
        SignInLocalEmailPlayer(*run, seen, kBound);
        Quit();
    }
    // Writes the lines, quits and returns the whole output of the run, which must end well.
    std::string Play(const std::string& lines) {
        run->Write(lines + "quit\n");
        EXPECT_EQ(run->WaitForExit(kBound), 0) << run->Output();
        Vexlo::Run::Testing::ExpectNoRawPlaceholder(run->Output());
        std::string output = run->Output();
        run.reset();
        return output;
    }

    Engine::Testing::TempDir dir;
};

// A guest's tap on a tile that opens a dialog, then at once on another game tile, before the first
// dialog's layout has come: the run goes on with the newer dialog and ends well.
TEST_F(ModalConsoleTest, TwoQuickTileTapsOfAGuestReplaceTheComingDialog) {
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {{"Keno Rush", "Mega Money"},
                          {"Keno Rush", "Lotto Classic"},
                          {"Daily Prize", "Mega Money"},
                          {"Refer a Friend", "Power Number"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        run = std::make_unique<RunProcess>(FastRunArgs());
        seen = 0;
        Next("state lobby\n");
        run->Write(std::string("tap ") + c.first + "\ntap " + c.second + "\nwait 3\nprint\nquit\n");
        EXPECT_EQ(run->WaitForExit(kBound), 0) << run->Output();
        Vexlo::Run::Testing::ExpectNoRawPlaceholder(run->Output());
        const std::string folder = TemporaryFolderOf(run->Output());
        ASSERT_FALSE(folder.empty()) << run->Output();
        EXPECT_FALSE(std::filesystem::exists(folder));
        run.reset();
    }
}

// A run on a temporary folder removes it however it ends: a crash of the app, a kill of the app, a
// stop signal to the run.
TEST_F(ModalConsoleTest, ARunRemovesItsTemporaryFolderAfterACrashOrASignal) {
    struct Case {
        int signal;
        bool toTheApp;
        int status;  // -1: a failure of any status (the sanitizers report a crash in their own way)
    };
    const Case cases[] = {
        {SIGSEGV, true, -1}, {SIGABRT, true, -1}, {SIGKILL, true, 128 + SIGKILL}, {SIGTERM, false, 130}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal);
        run = std::make_unique<RunProcess>(FastRunArgs());
        seen = 0;
        Next("state lobby\n");
        const std::string folder = TemporaryFolderOf(run->Output());
        ASSERT_TRUE(!folder.empty() && std::filesystem::is_directory(folder)) << run->Output();
        kill(c.toTheApp ? AppProcessOf(run->Pid()) : run->Pid(), c.signal);
        const int status = run->WaitForExit(kBound);
        if (c.status == -1)
            EXPECT_TRUE(status != 0 && status != -1) << status << "\n" << run->Output();
        else
            EXPECT_EQ(status, c.status) << run->Output();
        EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
        run.reset();
    }
}

// While a guest's registration modal is up, the lobby's tiles beside it take no tap: the modal stays
// and no other dialog comes.
TEST_F(ModalConsoleTest, TheLobbysTilesBesideAnOpenModalTakeNoTap) {
    Start({"--tap-wait", "0.5"});
    Next("state lobby\n");
    const std::string output = Play(
        "tap Lotto Classic\nwait 3\ntap Power Number\nwait 1\ntap Keno Rush\nwait 1\ntap Mega Money\nwait "
        "2\n");
    const auto modal = output.find("screen [UGUI PROMPT] LottoPathRegistrationModalController");
    ASSERT_NE(modal, std::string::npos) << output;
    const std::string after = output.substr(modal);
    for (const char* tile : {"Power Number", "Keno Rush", "Mega Money"})
        EXPECT_NE(after.find(std::string("tap: \"") + tile + "\" does not take taps now (covered by " +
                             kPrompt + "LottoPathRegistrationModal/InputBlocker)"),
                  std::string::npos)
            << tile << " in:\n"
            << after;
    EXPECT_EQ(after.find("closed [UGUI PROMPT] LottoPathRegistrationModalController"), std::string::npos)
        << after;
    EXPECT_EQ(after.find("KenoPathRegistrationModalController"), std::string::npos) << after;
}

// Every prompt the app menu opens fits the run's screen and closes by its close button; the list of
// earlier drawings, opened again over a replay, covers the replay's buttons.
TEST_F(ModalConsoleTest, EveryPromptOfTheAppMenuClosesAndCoversWhatLiesUnderIt) {
    SignInOnce();
    struct Case {
        const char* item;
        const char* screen;
        const char* close;
    };
    const std::string prompt = std::string("\"") + kPrompt;
    const Case cases[] = {
        {"KENO DID I WIN?", "KenoDidIWinPromptController", "CLOSE"},
        {"PREVIOUS LIVE DRAWINGS", "PreviousLiveDrawingsPromptController",
         "\"QuibboApplication/FWContentRootUGUI/[CG] - UGUI "
         "PROMPT/PreviousLiveDrawingsPrompt/Visuals/CloseBtn\""},
        {"KENO WINNERS", "KenoWinnersPromptController",
         "\"QuibboApplication/FWContentRootUGUI/[CG] - UGUI PROMPT/KenoWinnersPrompt/Visuals/CloseButton\""},
        {"KENO WEEKLY ENTRIES", "SweepsPromptController", "CLOSE"},
        {"TOKEN LEADERBOARD", "TokenLeaderboardPromptController",
         "\"QuibboApplication/FWContentRootUGUI/[CG] - UGUI "
         "PROMPT/TokenLeaderboardPrompt/Visuals/CloseButton\""},
    };
    Start();
    Next("state lobby\n");
    std::string lines = "wait 2\n";
    for (const auto& c : cases)
        lines += std::string("menu\nwait 1\ntap ") + c.item + "\nwait 4\ntap " + c.close + "\nwait 2\n";
    const std::string output = Play(lines);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const auto shown = output.find(std::string("screen [UGUI PROMPT] ") + c.screen);
        ASSERT_NE(shown, std::string::npos) << output;
        const auto closed = output.find(std::string("closed [UGUI PROMPT] ") + c.screen, shown);
        EXPECT_NE(closed, std::string::npos) << output.substr(shown);
        const std::string between = output.substr(shown, closed - shown);
        EXPECT_EQ(between.find("off the screen"), std::string::npos) << between;
        EXPECT_EQ(between.find("does not take taps"), std::string::npos) << between;
    }
    EXPECT_EQ(output.find("ARE YOU SURE?"), std::string::npos) << output;

    // A replay from the list, then the list again over it: the replay's button under the list takes
    // no tap, and the list stays.
    Start({"--tap-wait", "0.5"});
    Next("state lobby\n");
    const std::string element = prompt +
                                "PreviousLiveDrawingsPrompt/Visuals/ScrollRect/ScrollViewPort/ScrollContent/"
                                "PreviousLiveDrawingsElement\"";
    const std::string replay = Play("menu\nwait 1\ntap PREVIOUS LIVE DRAWINGS\nwait 3\ntap " + element +
                                    "\nwait 3\nmenu\nwait 1\ntap PREVIOUS LIVE DRAWINGS\nwait 3\n"
                                    "tap BACK TO LOBBY\nwait 2\n");
    const auto reopened = replay.rfind("screen [UGUI PROMPT] PreviousLiveDrawingsPromptController");
    ASSERT_NE(reopened, std::string::npos) << replay;
    ASSERT_NE(replay.find("screen [UGUI VIEW] ViewLiveDrawingController"), std::string::npos) << replay;
    const std::string after = replay.substr(reopened);
    EXPECT_NE(after.find("tap: \"BACK TO LOBBY\" does not take taps now (covered by " + std::string(kPrompt) +
                         "PreviousLiveDrawingsPrompt/InputBlocker)"),
              std::string::npos)
        << after;
    EXPECT_EQ(after.find("closed [UGUI PROMPT] PreviousLiveDrawingsPromptController"), std::string::npos)
        << after;
    EXPECT_EQ(after.find("lobby:"), std::string::npos) << after;
}

// With keno under maintenance a signed-in player's keno tile shows the maintenance prompt, its
// message naming the game to enjoy meanwhile.
TEST_F(ModalConsoleTest, TheKenoMaintenancePromptNamesTheGameToEnjoy) {
    SignInOnce();
    Start({"--case", "api/1.0/keno/load-path=maintenance"});
    Next("state lobby\n");
    run->Write("wait 1\ntap Keno Rush\n");
    Next("screen [UGUI PROMPT] KenoMaintenancePromptController");
    run->Write("wait 2\nprint\n");
    const std::string printed = Next("Enjoy Quibbo while you wait!");
    EXPECT_EQ(printed.find("{CP_"), std::string::npos) << printed;
}

}  // namespace
