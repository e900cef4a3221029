/*
 * Runs the app as a child process, types console lines to it and checks the text it prints while
 * the winners screen is opened, browsed and left. Start launches a run, and OpenWinners takes it
 * from the lobby through the app menu as far as the loader. The tests then wait for further texts
 * with Next, so the order of those calls is the order in which the output must come.
 */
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

// A person at the run's console opens "Our Winners" from the app menu against the run's own local
// game server, browses its tabs and goes back to the lobby.
class LottoWinnersRunTest : public ConsoleRunTest {
protected:
    void Start(const std::vector<std::string>& cases = {}) {
        // A test may start several runs, and each has an output of its own, so the position
        // reached in the previous one must not carry over.
        seen = 0;
        std::vector<std::string> args = FastRunArgs();
        // Each case becomes two arguments, the flag and then its value; with no cases the run
        // starts with the plain fast arguments.
        for (const auto& c : cases) {
            args.push_back("--case");
            args.push_back(c);
        }
        run = std::make_unique<RunProcess>(args);
    }
    void OpenWinners() {
        Next("lobby: ");
        run->Write("wait 2\nmenu\n");
        Next("screen [UGUI APP MENU] ViewAppMenuController");
        Next("Label \"Lotto Winners\"");
        run->Write("wait 1\ntap Lotto Winners\n");
        Next("screen [UGUI LOADER] ViewLottoLoaderController");
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        // The search resumes one character after the start of a match, so overlapping matches
        // count too: "aa" is found twice in "aaa".
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

TEST_F(LottoWinnersRunTest, TheDailyWinnerShowsThenTheInstantTabAndBackToTheLobby) {
    Start();
    OpenWinners();
    const std::string screen = Next("screen [UGUI VIEW] ViewLottoWinnersConteroller");
    // The text handed back runs up to the screen's line, so a loader closed too early would show
    // in it.
    EXPECT_EQ(screen.find("closed [UGUI LOADER]"), std::string::npos) << "the loader stays until the screen";
    Next("closed [UGUI LOADER] ViewLottoLoaderController");
    run->Write("wait 2\nprint\n");
    Next("on screen:");
    const std::string page = Next("Label \"BACK\"");
    for (const char* text :
         {"\"Our Winners\"", "\"DAILY WINNERS\"", "\"LOTTO WINNERS\"", "\"INSTANT WINNERS\""})
        EXPECT_NE(page.find(text), std::string::npos) << text << " in\n" << page;
    // The line breaks and indentation are part of the match: the three labels must follow each
    // other directly under the icon, not just appear somewhere on the page.
    EXPECT_NE(page.find("IconApp\n"
                        "                Labels\n"
                        "                  PrizeDescription \"Won $5,000* Vorav Avevi\"\n"
                        "                  WinnerName \"J.\"\n"
                        "                  WinnerLocation \"TX\""),
              std::string::npos)
        << page;

    run->Write("tap INSTANT WINNERS\nwait 2\nprint\n");
    Next("on screen:");
    const std::string instant = Next("Label \"BACK\"");
    EXPECT_NE(instant.find("\"TOP WINNERS\""), std::string::npos) << instant;
    EXPECT_NE(instant.find("\"RECENT WINNERS\""), std::string::npos) << instant;
    // The text begins after the second print's heading, so the daily winner of the first print is
    // not counted.
    EXPECT_EQ(Count(instant, "Won "), 7u) << "2 top and 5 recent winners; the 3 placeholders show nothing\n"
                                          << instant;

    run->Write("tap BACK\n");
    Next("closed [UGUI VIEW] ViewLottoWinnersConteroller");
    Next("lobby: ");
    Quit();
}

TEST_F(LottoWinnersRunTest, AFailingCallAndAnErrorCodeBothOpenTheScreenEmpty) {
    for (const char* which : {"api/2.0/lotto/get-winners=failure", "api/2.0/lotto/get-winners=error-code"}) {
        Start({which});
        OpenWinners();
        // A call without winners must still go from the loader to the screen, in the same order as
        // a good one.
        Next("screen [UGUI VIEW] ViewLottoWinnersConteroller");
        Next("closed [UGUI LOADER] ViewLottoLoaderController");
        run->Write("wait 2\nprint\n");
        const std::string page = Next("on screen:");
        run->Write("tap INSTANT WINNERS\nwait 2\nprint\nwait 1\n");
        Next("on screen:");
        const std::string instant = Next("Label \"BACK\"");
        EXPECT_EQ(Count(page + instant, "Won "), 0u) << which << "\n" << instant;
        Quit();
    }
}

}  // namespace
