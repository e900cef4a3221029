/*
 * Runs the console, the menu commands and the screen printer inside the test process, with a pipe
 * in place of the keyboard and the engine stepped by hand. Engine time passes only in Enter, which
 * writes one line, steps frames and returns the captured output; RunUntilPrinted repeats it until
 * a text comes. The tests open the app menu that way, tap its items and compare both the printed
 * text and the live scene with what a player should get.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/Console.h"
#include "app/MenuCommands.h"
#include "app/ScreenDump.h"
#include "app/ScreenPrinter.h"
#include "devserver/GameServer.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIQuery.h"
#include "framework/content/AbstractContent.h"
#include "results/keno/KenoWinnersPromptController.h"
#include "rewards/prompts/TokenLeaderboardPromptController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Run::Console;

namespace {

// A signed-in player at the run's console opens the app menu and taps its keno items.
class MenuConsoleTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // The console reads from the first descriptor and Enter writes to the second. A failed
        // pipe ends the set-up here, before the printer and console exist.
        ASSERT_EQ(pipe(fds), 0);
        printer = Make<Vexlo::Run::ScreenPrinter>();
        console = Make<Console>(fds[0], printer);
        Vexlo::Run::AddMenuCommands(*console);
    }
    // This runs even when the set-up stopped at the pipe: the descriptors are then still -1, for
    // which close just returns an error, and resetting the null pointers does nothing.
    void TearDown() override {
        close(fds[0]);
        close(fds[1]);
        console.reset();
        printer.reset();
        ScreenTest::TearDown();
    }
    // A console line, then frames over the given engine time as the run steps them, the network
    // answering between them; returns what the run printed.
    std::string Enter(const std::string& line, double seconds) {
        // An empty line still sends its line break, which is how the tests let time pass without a
        // command.
        const std::string text = line + "\n";
        EXPECT_EQ(write(fds[1], text.data(), text.size()), ssize_t(text.size()));
        // The test library allows one capture of the output at a time, so calls of this method
        // must not nest. The check above does not return on failure, so a capture once begun is
        // also ended.
        testing::internal::CaptureStdout();
        // A call with 0.25 seconds steps about 15 frames of a sixtieth each, however long they
        // really take.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            // Input is handled before the engine steps and the printer runs after it, so what a
            // command changes in a frame can be printed in that same frame.
            console->BeforeFrame(time);
            Engine::WebRequest::WaitForNetwork(0.01);
            Engine::Runtime::Step(1.0 / 60);
            printer->AfterFrame();
            time += 1.0 / 60;
        }
        return testing::internal::GetCapturedStdout();
    }
    // Runs until the text appears in what the run prints; returns all it printed.
    std::string RunUntilPrinted(const std::string& text) {
        std::string printed;
        // Gives up after 40 rounds of 0.25, ten seconds of engine time, and returns what it has
        // without failing, so callers check for the text themselves. Only output from this call on
        // is searched, but a text split between two rounds is still found because the rounds are
        // joined.
        for (int i = 0; i < 40 && printed.find(text) == std::string::npos; ++i)
            printed += Enter("", 0.25);
        return printed;
    }

    int fds[2] = {-1, -1};
    // Runs on from one Enter to the next, so the console is given a clock that never goes back
    // within a test.
    double time = 0;
    std::shared_ptr<Vexlo::Run::ScreenPrinter> printer;
    std::shared_ptr<Console> console;
};

TEST_F(MenuConsoleTest, TheMenusKenoItemsShowTheirPromptsOnTheRunsScreen) {
    // The exact comparison also proves that nothing else is printed in these frames. It has to
    // come before the menu is set up.
    EXPECT_EQ(Enter("menu", 0.1), "menu: there is no app menu before sign-in\n");
    AppContent::Instance()->InitAppMenu();
    struct Case {
        const char* item;
        const char* screen;
    };
    const Case cases[] = {{"KENO WINNERS", "screen [UGUI PROMPT] KenoWinnersPromptController"},
                          {"TOKEN LEADERBOARD", "screen [UGUI PROMPT] TokenLeaderboardPromptController"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        std::string printed = Enter("menu", 0.1);
        // The menu's layout arrives and its panel slides in.
        for (int i = 0; i < 40 && !Engine::UI::UIQuery::FindByLabel(c.item); ++i)
            printed += Enter("", 0.25);
        ASSERT_TRUE(Engine::UI::UIQuery::FindByLabel(c.item));
        printed += Enter("", 0.5);
        printed += Enter(std::string("tap ") + c.item, 0.2);
        EXPECT_NE(printed.find("tap "), std::string::npos);
        printed += RunUntilPrinted(c.screen);
        EXPECT_NE(printed.find(c.screen), std::string::npos) << printed;
        EXPECT_FALSE(AppContent::Instance()->IsAppMenuShowing());
        // The prompt is cleared in code here, not by its button, so that the next item starts
        // without one; the frames after it give it time to go.
        Active("UGUI PROMPT")->ClearSelf();
        Enter("", 0.7);
        EXPECT_FALSE(Active("UGUI PROMPT"));
    }
}

// The menu's keno prompts fit the run's screen: every text and button a player can see outside the
// scrolling lists has its middle on the screen, and a tap on the close button closes the prompt.
TEST_F(MenuConsoleTest, TheMenusKenoPromptsFitTheRunsScreenAndTheirCloseButtonClosesThem) {
    AppContent::Instance()->InitAppMenu();
    struct Case {
        const char* item;
        const char* screen;
        const char* close;
    };
    const Case cases[] = {
        {"KENO WINNERS", "KenoWinnersPromptController", "KenoWinnersPrompt/Visuals/CloseButton"},
        {"TOKEN LEADERBOARD", "TokenLeaderboardPromptController",
         "TokenLeaderboardPrompt/Visuals/CloseButton"}};
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Enter("menu", 0.1);
        for (int i = 0; i < 40 && !Engine::UI::UIQuery::FindByLabel(c.item); ++i)
            Enter("", 0.25);
        Enter("", 0.5);
        std::string printed = Enter(std::string("tap ") + c.item, 0.2);
        printed += RunUntilPrinted(std::string("screen [UGUI PROMPT] ") + c.screen);
        auto prompt = Active("UGUI PROMPT");
        ASSERT_TRUE(prompt) << printed;
        // Positions are measured only once the prompt has come to rest, as it could still be
        // moving before that.
        for (int i = 0; i < 40 && prompt->IsInTransition(); ++i)
            Enter("", 0.25);
        ASSERT_FALSE(prompt->IsInTransition());
        auto root = prompt->GetContent<Tarsil::Content::AbstractContent>()->SceneObject();
        auto canvas = root->GetComponent<Engine::UI::Canvas>();
        int checked = 0;
        // Walks the scene tree depth first; the function is held in a named variable so that it
        // can call itself. An inactive object or a mask ends the walk for everything below it.
        std::function<void(const Engine::Transform&)> visit = [&](const Engine::Transform& t) {
            auto o = t.sceneObject();
            if (!o || !o->activeInHierarchy()) return;
            // A scrolling list's rows are the list's business: it shows them as the player scrolls.
            if (o->GetComponent<Engine::UI::Mask>()) return;
            if ((o->GetComponent<Engine::UI::Label>() || o->GetComponent<Engine::UI::Selectable>()) &&
                Vexlo::Run::ScreenDump::Visible(*o)) {
                Engine::Vector2 point;
                // A failure here leaves only the current call of the walk: the children of this
                // object are skipped, its siblings are still visited and the test counts as
                // failed.
                ASSERT_TRUE(Engine::UI::EventSystem::ScreenPointOf(*o, point));
                // The edges count as on the screen: with a width of 100, both x = 0 and x = 100
                // pass.
                EXPECT_TRUE(point.x >= 0 && point.x <= width && point.y >= 0 && point.y <= height)
                    << Engine::UI::UIQuery::PathOf(*o) << " at " << point.x << "," << point.y;
                ++checked;
            }
            for (size_t i = 0; i < t.childCount(); ++i)
                if (auto child = t.GetChild(i)) visit(*child);
        };
        ASSERT_TRUE(canvas);
        visit(*root->transform());
        // Without this, a walk that met no visible text or button would pass; at least four must
        // have been measured.
        EXPECT_GT(checked, 3);
        // The button is named by its quoted path, and the tap goes through the console like a
        // player's, so a button that lies off the screen is reported in the output checked below.
        printed = Enter(std::string("tap \"[CG] - UGUI PROMPT/") + c.close + "\"", 0.2);
        printed += RunUntilPrinted(std::string("closed [UGUI PROMPT] ") + c.screen);
        EXPECT_EQ(printed.find("off the screen"), std::string::npos) << printed;
        EXPECT_NE(printed.find(std::string("closed [UGUI PROMPT] ") + c.screen), std::string::npos)
            << printed;
        Enter("", 0.5);
        EXPECT_FALSE(Active("UGUI PROMPT"));
    }
}

// The developer sections are longer than the screen: a tap scrolls its cell into view first, and a
// print lists the whole list.
TEST_F(MenuConsoleTest, ATapScrollsAMenuCellIntoViewAndAPrintListsTheWholeMenu) {
    auto app = AppContent::Instance();
    app->Init();
    app->InitAppMenu();
    std::string printed = Enter("menu", 0.1);
    for (int i = 0; i < 40 && !Engine::UI::UIQuery::FindByLabel("CHEATS"); ++i)
        printed += Enter("", 0.25);
    printed += Enter("", 0.5);
    // Assigning instead of appending drops the output of opening the menu, so the checks that
    // follow see only this tap.
    printed = Enter("tap CHEATS", 1.0);
    EXPECT_EQ(printed.find("off the screen"), std::string::npos) << printed;
    EXPECT_NE(printed.find("tap "), std::string::npos) << printed;
    printed = Enter("print", 0.1);
    for (const char* label :
         {"\"Lotto Live\"", "\"Switch to LOCAL\"", "\"PARTIAL WINS\"", "\"AppNexus Intersitial\""})
        EXPECT_NE(printed.find(label), std::string::npos) << label;
    // Emptied first, so that text found in the clipboard afterwards comes from the tap and not
    // from earlier use.
    Engine::Clipboard::SetSystemCopyBuffer("");
    printed = Enter("tap \"Copy to Clipboard\"", 0.5);
    EXPECT_EQ(printed.find("does not take"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("off the screen"), std::string::npos) << printed;
    EXPECT_FALSE(Engine::Clipboard::systemCopyBuffer().empty());
    // Tapping the copy item must also put the menu away.
    EXPECT_FALSE(app->IsAppMenuShowing());
}

}  // namespace
