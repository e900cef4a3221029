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

// A person at the run's console, signed in with the local e-mail account by a first run over the same
// data folder, at the ends of a keno run: entries closing on a card left unplayed, and a drawing the
// game server does not give.
class KenoRunEndConsoleTest : public ConsoleRunTest {
protected:
    void Start(std::vector<std::string> extra = {}) {
        seen = 0;
        // The runs here wait through whole contests on their own clock.
        std::vector<std::string> args = FastRunArgs({"--data-dir", dir.str(), "--time-limit", "5000"});
        args.insert(args.end(), extra.begin(), extra.end());
        run = std::make_unique<RunProcess>(args);
    }
    void SignInOnce() {
        Start();
        Next("state lobby\n");
        SignInLocalEmailPlayer(*run, seen, kBound);
        run->Write("player\n");
        Next("player gold, fully registered");
        Quit();
    }
    // Everything on screen now: the screen print up to the player line written after it.
    std::string Screen() {
        run->Write("print\nplayer\n");
        return Next("player gold");
    }

    Engine::Testing::TempDir dir;
};

// The seconds of an "M:SS" text at the position.
int SecondsAt(const std::string& text, size_t at) {
    const size_t colon = text.find(':', at);
    return std::stoi(text.substr(at, colon - at)) * 60 + std::stoi(text.substr(colon + 1, 2));
}

TEST_F(KenoRunEndConsoleTest, TheNoCardsDialogClosesWithTheReturnToTheLobbyAndTheHudSaysWhyItStays) {
    SignInOnce();
    Start();
    // The run's local server keeps the run's clock: wait past this contest's draw and its minute of
    // live drawing into the next contest, whose entries are then open for almost 18 minutes.
    Next("), entries close in ");
    const std::string rest = Next(", draw in ");
    const int toClose = SecondsAt(rest, 0);
    Next("state lobby\n");
    run->Write("wait " + std::to_string(toClose + 60 + 60 + 10) + "\ntap Keno Rush\n");
    Next("screen [UGUI VIEW] ViewKenoCardsController");
    // No card played when the entries close: the dialog, and 10 s later the lobby without it.
    run->Write("wait " + std::to_string(19 * 60) + "\n");
    Next("screen [UGUI ERROR] GenericErrorController");
    Next("Looks like you didn't play, Local!");
    Next("note: the keno HUD stays in its layer after the keno run");
    Next("closed [UGUI ERROR] GenericErrorController");
    Next("state lobby\n");
    run->Write("wait 30\n");
    const std::string later = Screen();
    EXPECT_EQ(later.find("GenericErrorController"), std::string::npos) << later;
    EXPECT_NE(later.find("ViewAppLobbyController"), std::string::npos) << later;
}

TEST_F(KenoRunEndConsoleTest, ADrawingTheServerDoesNotGiveEndsTheRunAndTheConsoleSaysWhy) {
    SignInOnce();
    const struct {
        const char* answer;
        const char* note;
    } cases[] = {
        {"server-error", "note: the keno drawing could not be loaded, so the keno run ends without it"},
        {"maintenance", "note: keno is under maintenance, so there is no drawing to show"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Start({"--case", "api/1.0/keno/check-path=entries-closed", "--case",
               std::string("api/1.0/keno/load-drawing=") + c.answer});
        Next("lobby:");
        run->Write("tap Keno Rush\n");
        Next("screen [UGUI VIEW] ViewPreLiveDrawingController");
        run->Write("wait 90\n");
        Next("state draw\n");
        const std::string after = Next(c.note);
        EXPECT_EQ(after.find("ViewLiveDrawingController"), std::string::npos) << after;
        Next("lobby:");
        Quit();
    }
}

}  // namespace
