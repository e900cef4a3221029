/*
 * Plays the partial-win prompt as a link in the lobby's entrance chain, against a local game
 * server, and checks the factory that makes it. With wins in the lobby's answer, the chain shows
 * the previous days' prompt, then today's, then sends the clear request and hands the lobby its
 * listeners. These steps wait on conditions instead of fixed times, because server answers and
 * animations both take part. The factory test needs no lobby and calls the factory directly,
 * before and after an engine reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Label.h"
#include "lobby/entrance/EntranceScreens.h"
#include "lobby/screen/tests/LobbyTestSupport.h"
#include "results/lotto/PartialWinElement.h"
#include "results/lotto/PartialWinInitData.h"
#include "results/lotto/PartialWinPromptContent.h"
#include "results/lotto/PartialWinPromptController.h"

namespace {

using namespace LobbyTesting;
using Vexlo::Lotto::UI::PartialWinPromptController;

constexpr char LOBBY_PATH[] = "/api/2.0/lotto/load-lobby";
constexpr char CLEAR_PATH[] = "/api/2.0/lotto/close-partial-wins";

// The lobby against the local game server's partial-win case: the real prompt in the entrance chain.
class PartialWinEntranceTest : public LobbyTest {
protected:
    static std::shared_ptr<PartialWinPromptController> Prompt() {
        // Null when the group is empty or shows something else, which the tests also use to prove
        // that no prompt is up.
        return std::dynamic_pointer_cast<PartialWinPromptController>(Active("UGUI PROMPT"));
    }
    // Waits for the prompt in the state to answer its buttons.
    std::shared_ptr<PartialWinPromptController> AwaitPrompt(PartialWinPromptController::WIN_STATES state) {
        // The state has to be part of the condition: both prompts use the same group, and the
        // earlier one may still be playing out when the next is awaited. Callers assert the
        // result, as it can be null.
        Settle([state] {
            auto prompt = Prompt();
            return prompt && prompt->State() == state && prompt->AreListenersOn();
        });
        return Prompt();
    }
};

TEST_F(PartialWinEntranceTest, TheLobbysPartialWinsShowBothPromptsThenAreClearedAndTheChainGoesOn) {
    // Has to be set before the command runs, since the wins arrive with the lobby's own answer.
    server->SetCase(LOBBY_PATH, "partial-wins");
    // The flag is shared with the callback, so it stays valid for as long as either of them holds
    // it.
    auto done = std::make_shared<bool>(false);
    auto command = Make<ShowAppLobbyCommand>();
    command->OnComplete().Add([done] { *done = true; });
    SyncServerClock();
    command->Execute();
    // The test gives up its own reference here, so the chain has to run to its end without the
    // caller holding the command.
    command.reset();

    auto previous = AwaitPrompt(PartialWinPromptController::PREVIOUS_DAYS_WINS);
    ASSERT_TRUE(previous);
    // The lobby's answer has set the balance by now.
    const uint64_t before = AppContent::Instance()->UserData()->TokensBalance();
    auto lobby = Lobby();
    ASSERT_TRUE(lobby);
    EXPECT_FALSE(lobby->AreListenersOn()) << "the lobby waits for its entrance chain";
    const auto& wins = *previous->DataVO()->PartialWins;
    EXPECT_EQ(wins.PartialAwardAmount, 1500u);
    EXPECT_EQ(previous->Content()->PartialWinVevazEdede->DescriptionLbl->text(),
              "You matched numbers of <#4cea69>2</color> VevazEdede Cards this week!");
    Tap(previous->Content()->CloseBtn);
    // The award is credited by the tap itself, before the prompt has played out.
    EXPECT_EQ(AppContent::Instance()->UserData()->TokensBalance(), before + 1500);

    // Today's prompt follows the previous days' once that has played out; nothing is cleared yet.
    auto today = AwaitPrompt(PartialWinPromptController::TODAYS_WINS);
    ASSERT_TRUE(today);
    EXPECT_TRUE(previous->IsDisposed());
    EXPECT_EQ(server->Http().CountOn(CLEAR_PATH), 0u);
    EXPECT_EQ(today->Content()->PlayNowBtnLbl->text(), "PLAY NOW!");
    Tap(today->Content()->PlayNowBtn);
    EXPECT_EQ(AppContent::Instance()->UserData()->TokensBalance(), before + 1500) << "today credits nothing";

    // Both are awaited together, so the test doesn't depend on whether the chain's end or the
    // clear request comes first.
    Settle([&] { return *done && server->Http().CountOn(CLEAR_PATH) == 1; });
    EXPECT_TRUE(*done);
    const auto cleared = server->Http().ReceivedOn(CLEAR_PATH);
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].Query("gmt"), std::optional<std::string>("G-1"));
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_TRUE(lobby->AreListenersOn()) << "the chain went on to its end";
}

// The counterpart of the test above: no server case is selected, so the lobby listens as soon as
// it is shown and no clear request goes out.
TEST_F(PartialWinEntranceTest, ThePlainLobbyShowsNoPromptAndClearsNothing) {
    auto lobby = ShowLobby();
    ASSERT_TRUE(lobby);
    EXPECT_TRUE(lobby->AreListenersOn());
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_EQ(server->Http().CountOn(CLEAR_PATH), 0u);
}

using PartialWinDefaultTest = Engine::Testing::EngineTest;

TEST_F(PartialWinDefaultTest, TheEntranceMakesThePromptByDefaultAndAnEngineResetPutsItBack) {
    using Vexlo::Lotto::AppLobby::EntranceScreens;
    // Fetches the factory anew at each call, as the reset may have replaced it. A failed ASSERT
    // leaves only this lambda, so the check after the reset still runs when the first one fails.
    const auto check = [](const char* when) {
        SCOPED_TRACE(when);
        const auto& factory = EntranceScreens::PartialWinPrompt();
        ASSERT_TRUE(factory);
        auto wins = Make<Vexlo::Lotto::Data::PartialWinDataVO>();
        // States go in as plain integers and must come back unchanged, along with the same record
        // of wins.
        for (int32_t state : {0, 1, 2}) {
            auto prompt = std::dynamic_pointer_cast<PartialWinPromptController>(factory(wins, state));
            ASSERT_TRUE(prompt);
            EXPECT_EQ(prompt->DataVO()->State, state);
            EXPECT_EQ(prompt->DataVO()->PartialWins, wins);
            EXPECT_EQ(prompt->ContentGroupID(), "UGUI PROMPT");
            EXPECT_EQ(prompt->ContentPrefabID(), "PartialWinPrompt_TProc.prefab");
            EXPECT_EQ(prompt->ContentRequiredLibraries(),
                      (std::vector<std::string>{"LibraryL22PartialWinAssets", "LibraryPartialWinsDSAssets",
                                                "LibraryAudioExternalCommon"}));
            // This prompt was never shown, so no group disposes it.
            prompt->Dispose();
        }
    };
    check("at start");
    // Emptied first, so the second check can pass only if the reset installs the factory again.
    EntranceScreens::PartialWinPrompt() = nullptr;
    Engine::Runtime::Reset();
    check("after a reset");
}

}  // namespace
