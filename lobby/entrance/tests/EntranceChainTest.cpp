#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "framework/core/Settings.h"
#include "framework/core/Subscriber.h"
#include "games/lotto/records/PartialWinDataVO.h"
#include "games/lotto/victory/LottoDSVictoryModalController.h"
#include "lobby/entrance/EntranceScreens.h"
#include "lobby/entrance/ShowPartialWinsCommand.h"
#include "lobby/entrance/ShowRewardsSpinWheelPopupCommand.h"
#include "lobby/entrance/ShowRewardsWelcomeTokensCommand.h"
#include "lobby/entrance/ShowTokenBonusCommand.h"
#include "lobby/entrance/ShowUnlockedTilesCommand.h"
#include "lobby/records/LobbyCompletionVO.h"
#include "lobby/records/TokenBonusVO.h"
#include "lobby/records/UnlockProgressVO.h"
#include "lobby/screen/tests/LobbyTestSupport.h"
#include "path/engine/PathCompletionBonusVO.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/LocalUserVO.h"
#include "shell/app/LocalFileCipher.h"

namespace {

using namespace LobbyTesting;
using Vexlo::Lotto::AppLobby::EntranceScreens;
using Vexlo::Lotto::AppLobby::ShowPartialWinsCommand;
using Vexlo::Lotto::Data::PartialWinDataVO;

constexpr char CLEAR_PATH[] = "api/2.0/lotto/close-partial-wins";

// A stand-in screen of its own kind per entrance step, as the real screens are.
template <int Kind>
class StandIn : public ScreenTesting::TestModal {
public:
    StandIn() : TestModal(Engine::Vector2{0, 0}) {}
};

// Each entrance screen of another subsystem stands in as a test modal named after it; the test
// dismisses them in turn.
class EntranceChainTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        EntranceScreens::TileCompletionModal() = [this](const auto&) { return Modal<0>("completion"); };
        // The state number goes into the log line, which lets the tests tell the prompts apart:
        // they expect 0, 1 and 2.
        EntranceScreens::PartialWinPrompt() = [this](const auto&, int32_t state) {
            return Modal<1>("partial " + std::to_string(state));
        };
        EntranceScreens::SuperPrizePromotionModal() = [this](const std::string&, const std::string& sub,
                                                             int32_t tokens, const std::string& layout) {
            return Modal<2>("token bonus " + sub + " " + std::to_string(tokens) + " " + layout);
        };
        EntranceScreens::WelcomeTokensView() = [this](uint64_t tokens, const std::string&, float) {
            return Modal<3>("welcome " + std::to_string(tokens));
        };
    }
    template <int Kind>
    std::shared_ptr<ScreenTesting::TestModal> Modal(const std::string& name) {
        // The fixture holds the modal only weakly: whoever asked for it has to keep it alive, and
        // one that is already gone reads as null in DismissNext.
        auto modal = Make<StandIn<Kind>>();
        shown.push_back(name);
        current = modal;
        return modal;
    }
    // Waits for the next stand-in to be in, then dismisses it.
    void DismissNext() {
        // Being created is not enough: the play-in must have completed before the modal is
        // dismissed.
        Settle([&] {
            auto modal = current.lock();
            return modal && modal->playInCompletions > 0;
        });
        if (auto modal = current.lock()) modal->Dismiss();
        // Otherwise the next call could find the same modal, whose play-in count is already above
        // zero, and dismiss it again.
        current.reset();
    }
    std::vector<std::string> shown;
    std::weak_ptr<ScreenTesting::TestModal> current;
};

// Six screens wait for a dismissal here: two completions, two partial-win prompts, the token bonus
// and the welcome view. The unlocks and the victory modal need none for the chain to end.
TEST_F(EntranceChainTest, RunsEveryEntranceStepInOrderAndACompleteLobbyNeverTakesClicks) {
    auto bonus = Make<Vexlo::Lotto::Path::PathCompletionBonusVO>("Lucky Lines");
    // Both entries carry the same tile name and two completion modals are expected, so entries
    // must not be merged by name.
    AppContent::Instance()->AddTilePathCompletion(bonus);
    AppContent::Instance()->AddTilePathCompletion(
        Make<Vexlo::Lotto::Path::PathCompletionBonusVO>("Lucky Lines"));
    auto config = Make<Vexlo::Lotto::Data::AppDataVO>();
    config->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    // The welcome step shows nothing while rewards are off, as the last test here checks, so the
    // chain needs this on.
    config->Config->SetIsRewardsEnabled(true);
    AppContent::Instance()->AppData = config;
    // Opened stands at 3 of 3 and counts as unlocked, while Shut at 1 of 3 does not. The award of
    // 40 brings the second partial-win prompt, and the 500 double tokens bring the bonus modal.
    ScriptLobby(LobbyAnswer(
        "[" + Tile(1, "Opened", "powerMatch", "directLink", R"(, "progressTotal": 3, "unlockTotal": 3)") +
            "," + Tile(2, "Shut", "powerMatch", "directLink", R"(, "progressTotal": 1, "unlockTotal": 3)") +
            "]",
        false,
        R"(, "partialWin": {"partialStatus": "done", "partialWinCards": 2, "partialAwardAmount": 40},)"
        R"( "lobbyCompleteData": {"actions": [{"name": "keno", "tileId": 9}],)"
        R"( "doubleTokenAward": {"copy": "Doubled!", "doubleTokensAwarded": 500}},)"
        R"( "welcomeTokens": {"welcome_token": "250", "welcome_token_description": "Hi"})"));
    std::vector<std::string> unlocks;
    auto listener = Make<Engine::Object>();
    auto done = std::make_shared<bool>(false);
    auto command = Make<ShowAppLobbyCommand>();
    command->OnComplete().Add([done] { *done = true; });
    SyncServerClock();
    command->Execute();
    // The test lets go of the command here, so the running chain has to stay alive without it.
    command.reset();
    Settle([] { return Lobby() && Lobby()->AreTilesAttached(); });
    auto lobby = Lobby();
    ASSERT_TRUE(lobby);
    for (int i = 0; i < 6; ++i)
        DismissNext();
    Settle([&] { return *done; });
    EXPECT_TRUE(*done);
    EXPECT_EQ(shown, (std::vector<std::string>{"completion", "completion", "partial 1", "partial 2",
                                               "token bonus Doubled! 500 SuperPrizePromotionModal_TProc",
                                               "welcome 250"}));
    // The victory modal came between the unlocks and the welcome, and stays.
    auto victory = std::dynamic_pointer_cast<Vexlo::Lotto::Cards::LottoDSVictoryModalController>(
        Active("UGUI APP LOBBY VICTORY MODAL"));
    ASSERT_TRUE(victory);
    // In a completed lobby the tile listeners stay off even after the chain has ended.
    EXPECT_FALSE(lobby->AreListenersOn());
    EXPECT_EQ(server->Http().CountOn(CLEAR_PATH), 1u);
    EXPECT_TRUE(AppContent::Instance()->DumpTilePathCompletions().empty());
    auto opened = AppContent::Instance()->AppLobbyTileProgressController->GetProgress("Opened");
    ASSERT_TRUE(opened);
    // Playing the unlock must clear its mark, or the next entrance would pick the tile up again.
    EXPECT_FALSE(opened->IsShowUnlockDirty());
    // The lobby's exit closes the victory modal.
    Manager()->Clear("UGUI VIEW");
    Settle([&] { return victory->IsDisposed(); });
    EXPECT_TRUE(victory->IsDisposed());
}

// Each row runs the command alone. The status picks the first prompt, and with wins that are done
// a non-zero award adds the second. With 0 cards even an award of 40 brings no prompt and no clear
// request.
TEST_F(EntranceChainTest, PartialWinsShowTheirPromptsByStatusAndAwardThenClear) {
    struct Case {
        const char* name;
        const char* status;
        int32_t cards;
        uint64_t award;
        std::vector<std::string> prompts;
        bool cleared;
    };
    const std::vector<Case> cases = {
        {"processing", "processing", 2, 40, {"partial 0"}, true},
        {"wins without an award today", "done", 2, 0, {"partial 1"}, true},
        {"wins with an award today", "done", 2, 40, {"partial 1", "partial 2"}, true},
        {"no wins", "done", 0, 40, {}, false},
    };
    for (const auto& c : cases) {
        // Names, requests and log are wiped for each row: the zero-award message of the second row
        // would otherwise still be found in the third, where it must be absent.
        shown.clear();
        server->Http().ClearReceived();
        Engine::Log::Clear();
        auto wins = Make<PartialWinDataVO>();
        wins->PartialStatus = c.status;
        wins->PartialWinCards = c.cards;
        wins->PartialAwardAmount = c.award;
        auto done = std::make_shared<bool>(false);
        auto command = Make<ShowPartialWinsCommand>(wins);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        command.reset();
        for (size_t i = 0; i < c.prompts.size(); ++i)
            DismissNext();
        Settle([&] { return *done; });
        EXPECT_EQ(shown, c.prompts) << c.name;
        // The clear request is awaited apart from the command's completion. For the row that
        // expects none, the condition already holds at a count of 0.
        Settle([&] { return server->Http().CountOn(CLEAR_PATH) == (c.cleared ? 1u : 0u); }, 3.0);
        EXPECT_EQ(server->Http().CountOn(CLEAR_PATH), c.cleared ? 1u : 0u) << c.name;
        // The message belongs to a row with cards but no award. The processing row has 2 cards and
        // an award of 40, so it must not log it.
        EXPECT_EQ(Engine::Log::Contains("ShowTodaysTokenBonus - 0 Tokens, Not Showing"),
                  c.award == 0 && c.cards > 0)
            << c.name;
    }
}

// Of the five tiles only A, B and C are heard: Shown has its mark cleared beforehand, and Locked
// stands at 1 of 3 where the others have 3 of 3.
TEST_F(EntranceChainTest, UnlocksFollowEachOtherHalfASecondApartAndSkipThoseShown) {
    auto store = AppContent::Instance()->AppLobbyTileProgressController;
    for (const char* name : {"A", "B", "Shown", "C", "Locked"}) {
        const bool locked = std::string(name) == "Locked";
        store->SetPreviousProgress(Make<Vexlo::Lotto::Data::UnlockProgressVO>(name, locked ? 1 : 3, 3));
    }
    store->GetProgress("Shown")->MarkShowUnlockClean();
    struct Heard {
        std::string name;
        double at;
    };
    std::vector<Heard> heard;
    double now = 0;
    auto owner = Make<Engine::Object>();
    auto subscriber = Tarsil::Util::Subscriber::Instance();
    std::vector<std::pair<std::string, Engine::ListenerToken>> tokens;
    for (const char* name : {"A", "B", "Shown", "C", "Locked"}) {
        const std::string key = std::string("UnlockProgressComplete_") + name;
        // The name is captured by value because the loop variable moves on, while the time is
        // captured by reference so that it is read when the message arrives.
        tokens.emplace_back(key, subscriber->Subscribe(key, Engine::Bound(owner, [&heard, &now, name] {
                                                           heard.push_back({name, now});
                                                       })));
    }
    auto done = std::make_shared<bool>(false);
    auto command = Make<Vexlo::Lotto::AppLobby::ShowUnlockedTilesCommand>();
    command->OnComplete().Add([done] { *done = true; });
    command->Execute();
    command.reset();
    // The clock moves on by 1/60 s after each frame, so a message carries the time at which its
    // frame began. The limit of 120 frames is 2 s, which leaves room for the expected 1.5 s and
    // still ends the loop if completion never comes.
    for (int frame = 0; frame < 120 && !*done; ++frame) {
        Frames(1);
        now += 1.0 / 60.0;
    }
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].name, "A");
    EXPECT_EQ(heard[1].name, "B");
    EXPECT_EQ(heard[2].name, "C");
    // A frame is about 0.017 s, so a tolerance of 0.02 lets an unlock land one frame off but not
    // two.
    EXPECT_NEAR(heard[1].at - heard[0].at, 0.5, 0.02);
    EXPECT_NEAR(heard[2].at - heard[1].at, 0.5, 0.02);
    // Three unlocks at 0.5 s each: the command also waits out the half second after C instead of
    // completing along with it.
    EXPECT_NEAR(now - heard[0].at, 1.5, 0.04);
    for (const auto& [key, token] : tokens)
        subscriber->Unsubscribe(key, token);
}

// The current level is Silver in each row. Only a spin together with a different stored level
// sends the message, and sending it stores Silver, which is what keeps the popup to once per
// level.
TEST_F(EntranceChainTest, TheLevelUpPopupIsAskedForOncePerLevelWithASpin) {
    struct Case {
        const char* name;
        bool hasSpin;
        const char* stored;
        bool issued;
    };
    const Case cases[] = {
        {"a new level with a spin", true, "Bronze", true},
        {"the level already seen", true, "Silver", false},
        {"no spin", false, "Bronze", false},
    };
    Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                "tst-Key-7Qm2Xw9");
    for (const auto& c : cases) {
        auto app = AppContent::Instance();
        auto details = Make<Vexlo::Lotto::Data::RewardsDetailsVO>();
        details->LevelName = "Silver";
        details->HasRewardsSpin = c.hasSpin;
        app->SetRewardsDetailsData(details);
        // Fresh user data for each row, so the level written by the first one does not carry over.
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        app->PendingLocalLoadUserData->SetLastLevelUpSpinLevel(c.stored);
        int issued = 0;
        auto owner = Make<Engine::Object>();
        auto subscriber = Tarsil::Util::Subscriber::Instance();
        auto token =
            subscriber->Subscribe("MESSAGE_SHOW_LEVEL_UP", Engine::Bound(owner, [&issued] { ++issued; }));
        auto done = std::make_shared<bool>(false);
        auto command = Make<Vexlo::Lotto::AppLobby::ShowRewardsSpinWheelPopupCommand>();
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        // No frames run between Execute and this check: the command must complete within the call,
        // whether or not it sends the message.
        EXPECT_TRUE(*done) << c.name;
        EXPECT_EQ(issued, c.issued ? 1 : 0) << c.name;
        // A row without a message must leave the stored level alone: without a spin Bronze stays
        // Bronze, so a spin that comes later can still raise the popup.
        EXPECT_EQ(app->PendingLocalLoadUserData->LastLevelUpSpinLevel(), c.issued ? "Silver" : c.stored)
            << c.name;
        subscriber->Unsubscribe("MESSAGE_SHOW_LEVEL_UP", token);
        // Lets pooled work drain before the next row swaps the user data.
        Settle([] { return Engine::ThreadPool::PendingCount() == 0; });
    }
}

TEST_F(EntranceChainTest, NoTokensOrNoAwardShowNothingAndPortraitBonusesUseThePortraitLayout) {
    auto config = Make<Vexlo::Lotto::Data::AppDataVO>();
    config->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    AppContent::Instance()->AppData = config;
    struct Case {
        const char* name;
        uint64_t tokens;
        bool rewards;
    };
    // Each row breaks one condition alone: no tokens with rewards on, then 250 tokens with rewards
    // off.
    for (const auto& c : {Case{"no tokens", 0, true}, Case{"rewards off", 250, false}}) {
        config->Config->SetIsRewardsEnabled(c.rewards);
        auto done = std::make_shared<bool>(false);
        auto command = Make<Vexlo::Lotto::AppLobby::ShowRewardsWelcomeTokensCommand>(c.tokens, "Hi", 3.0f);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        EXPECT_TRUE(*done) << c.name;
    }
    // Nothing is filled in, so there is no award and EarlyOut stays at its default of true.
    auto none = Make<Vexlo::Lotto::Data::LobbyCompletionVO>();
    auto early = Make<Vexlo::Lotto::AppLobby::ShowTokenBonusCommand>(none, "portrait");
    EXPECT_TRUE(early->EarlyOut());
    early->Execute();
    // This covers the two welcome rows above as well, since the list is not cleared in between.
    EXPECT_TRUE(shown.empty());
    auto bonus = Make<Vexlo::Lotto::Data::TokenBonusVO>();
    bonus->TokenAward = 100;
    bonus->HasValue = true;
    // These commands are built but not run: the layout depends on the orientation alone, and
    // anything other than "portrait" gets the landscape asset.
    auto portrait = Make<Vexlo::Lotto::AppLobby::ShowTokenBonusCommand>(bonus, "portrait");
    EXPECT_EQ(portrait->LayoutAsset(), "SuperPrizePromotionModalPortrait_TProc");
    EXPECT_EQ(Make<Vexlo::Lotto::AppLobby::ShowTokenBonusCommand>(bonus, "landscape")->LayoutAsset(),
              "SuperPrizePromotionModal_TProc");
}

}  // namespace
