/*
 * Checks that two deep-link calls and two app menu items lead to the right keno prompt, and
 * whether the lobby follows once that prompt has closed. The fixture replaces the app's lobby
 * command with one that writes to a list, so the tests see a lobby request without loading a
 * lobby. A table pairs an opening function with the expected prompt type and lobby outcome, and
 * one parameterised test runs the same sequence on each row: open, open again, close, wait for the
 * play-out, then look for the lobby.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "framework/command/ExecuteActionCommand.h"
#include "results/keno/KenoWinnersPromptController.h"
#include "rewards/prompts/TokenLeaderboardPromptController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/ViewAppMenuController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::UI::KenoWinnersPromptController;
using Vexlo::Lotto::UI::TokenLeaderboardPromptController;

namespace {

// The ways the app opens the keno winners and the token leaderboard: the deep-link targets of the
// app context and the app menu's items, against the local game server.
class KenoPromptEntryTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // The command records its completeOn when it executes, not when the factory is called, so
        // an entry in lobbies means that a lobby command really ran.
        AppContent::SetAppLobbyCommandFactory([this](const std::vector<int32_t>&, int32_t completeOn) {
            return std::shared_ptr<Tarsil::Command::ICommand>(Make<Tarsil::Command::ExecuteActionCommand>(
                [this, completeOn] { lobbies.push_back(completeOn); }));
        });
    }

    // The prompt group's screen once its layout has arrived.
    template <typename T>
    std::shared_ptr<T> WaitForPrompt() {
        std::shared_ptr<T> screen;
        // Each poll overwrites screen, and the cast gives null while another type of prompt is
        // active, so a wrong prompt ends as a null result.
        auto arrived = [&] {
            screen = std::dynamic_pointer_cast<T>(Active("UGUI PROMPT"));
            return screen && screen->Content();
        };
        WaitUntil(arrived);
        return screen;
    }

public:
    // Presses the app menu's item with this label, as a finger on its cell does.
    void PressMenuItem(const std::string& label) {
        auto app = AppContent::Instance();
        // Each case opens its prompt twice, so the menu controller made for the first press is
        // reused by the second.
        if (!app->AppMenuController()) app->InitAppMenu();
        app->ShowAppMenu();
        for (const auto& item : app->AppMenuController()->MenuItemVOs())
            if (item->Label == label) {
                item->Callback(item);
                EXPECT_FALSE(app->IsAppMenuShowing()) << "the menu hides first";
                return;
            }
        ADD_FAILURE() << "no menu item " << label;
    }

    std::vector<int32_t> lobbies;
};

struct EntryCase {
    const char* name;
    std::function<void(KenoPromptEntryTest&)> open;
    bool winners;     // else the leaderboard
    bool lobbyAfter;  // the lobby shows once the prompt has played out
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in EntryCase's namespace;
// without it a parameter prints as raw bytes.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class KenoPromptEntryCaseTest : public KenoPromptEntryTest,
                                public ::testing::WithParamInterface<EntryCase> {};

TEST_P(KenoPromptEntryCaseTest, ThePromptShowsNotForcedAndItsCloseLeadsWhereItShould) {
    const auto& c = GetParam();
    c.open(*this);
    std::shared_ptr<Vexlo::Lotto::UI::AbstractPromptController> prompt;
    if (c.winners)
        prompt = WaitForPrompt<KenoWinnersPromptController>();
    else
        prompt = WaitForPrompt<TokenLeaderboardPromptController>();
    ASSERT_TRUE(prompt);
    Advance(0.6);
    EXPECT_TRUE(lobbies.empty());

    // Opened again while it shows: the same kind of prompt, not forced, changes nothing.
    c.open(*this);
    Frames(5);
    EXPECT_EQ(Active("UGUI PROMPT"), prompt);

    // 0.3 s after the close the play-out is still running; at 0.7 s in total it has ended and the
    // prompt is disposed.
    prompt->ClearSelf();
    Advance(0.3);
    EXPECT_TRUE(lobbies.empty()) << "not before the play-out";
    Advance(0.4);
    EXPECT_TRUE(prompt->IsDisposed());
    EXPECT_EQ(Engine::Log::Contains("AppContent.ShowAppLobby"), c.lobbyAfter);
    if (!c.lobbyAfter) return;
    // The lobby comes behind the loader.
    WaitUntil([this] { return !lobbies.empty(); });
    // Comparing the whole list also catches a second lobby request.
    EXPECT_EQ(lobbies, std::vector<int32_t>{AppContent::LOBBY_COMPLETE_ON_SHOW_LOBBY});
}

// The winners prompt appears with both outcomes: its link expects a lobby afterwards, its menu
// item does not. The leaderboard expects none either way.
const EntryCase ENTRY_CASES[] = {
    {"RecentWinnersLink", [](KenoPromptEntryTest&) { AppContent::Instance()->ShowKenoRecentWinners(); }, true,
     true},
    {"TokenLeaderboardLink", [](KenoPromptEntryTest&) { AppContent::Instance()->ShowKenoTokenLeaderboard(); },
     false, false},
    {"WinnersMenuItem", [](KenoPromptEntryTest& t) { t.PressMenuItem("KENO WINNERS"); }, true, false},
    {"LeaderboardMenuItem", [](KenoPromptEntryTest& t) { t.PressMenuItem("TOKEN LEADERBOARD"); }, false,
     false},
};

INSTANTIATE_TEST_SUITE_P(Entries, KenoPromptEntryCaseTest, ::testing::ValuesIn(ENTRY_CASES),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
