/*
 * Tests the daily token bonus prompt by running the main menu check command against a local game
 * server. A test puts a bonus into the app with Due, calls Check to run the command and wait for
 * the slide-in, then acts through taps, app pauses and advanced time. The central rule is that the
 * tokens are credited and claimed once, by the close or by a pause, whichever comes first. The
 * other cases cover a bonus that shows no prompt, streaks of different lengths, missing names and
 * list entries, and a claim the server refuses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/application/TApplication.h"
#include "framework/core/EventHandlerExtensions.h"
#include "rewards/commands/CheckDailyRewardsMainMenuCommand.h"
#include "rewards/prompts/DailyTokenBonusDayElement.h"
#include "rewards/prompts/DailyTokenBonusPromptContent.h"
#include "rewards/prompts/DailyTokenBonusPromptController.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/DailyRewardBonusVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::Command::CheckDailyRewardsMainMenuCommand;
using Vexlo::Lotto::Data::DailyRewardBonusVO;
using Vexlo::Lotto::UI::DailyTokenBonusDayElement;
using Vexlo::Lotto::UI::DailyTokenBonusPromptController;

namespace {

// Used both to count the claims the server received and to make it answer with an error.
constexpr char CLAIM_PATH[] = "/api/1.0/user/claim-daily-bonus";
// The number of day tiles in the layout. Tile i shows entry i + 1 of the configured list, so a
// full list has 8 entries.
constexpr int TILES = 7;

// The state of a tile as LookOf reads it from its images: a day still to come, today's, or one
// already earned.
enum class Look { Next, Current, Complete };

// The check command against the prompt's own layout, the local game server taking the claim, with
// the configured bonus list, a signed-in player with 2,500 tokens and a saved player named
// "Local Player".
class DailyTokenBonusPromptTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        tracking.emplace();
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // Indexed by day: entry 1 is the 500 of the first tile, and entry 0 appears on no tile.
        app->AppData->Config->DailyRewardTokenBonus = {0, 500, 1000, 1500, 2000, 2500, 3000, 3500};
        // The starting balance for the sums below: with a bonus of 1500 the credited balance is
        // 4000.
        app->UserData()->SetTokens(2500);
        auto local = Make<Vexlo::Lotto::Data::LocalUserVO>();
        local->SetFullName(std::string("Local Player"));
        app->PendingLocalLoadUserData = local;
    }
    // Must run before Check, as the command takes its bonus from the app. The amount and the
    // streak are independent here: the amount need not match the configured entry for that day.
    static void Due(uint64_t tokens, int32_t days) {
        auto bonus = Make<DailyRewardBonusVO>();
        bonus->BonusName = DailyRewardBonusVO::BONUS_MAIN_MENU;
        bonus->BonusAmount = tokens;
        bonus->UserConsecutiveDays = days;
        bonus->BonusAvailable = true;
        AppContent::Instance()->DailyRewardMainMenu = bonus;
    }
    // Runs the check; with a bonus due, waits for the prompt's layout and its slide-in.
    std::shared_ptr<DailyTokenBonusPromptController> Check() {
        m_Command = Make<CheckDailyRewardsMainMenuCommand>();
        // Keeps the command alive after it completes, so that a test can dispose of it itself
        // between rounds and TearDown can handle the rest.
        m_Command->SetWillDisposeOnComplete(false);
        // Counting, rather than setting a flag, lets the tests notice a sequence that is released
        // twice.
        m_Command->OnComplete().Add([this] { ++completions; });
        m_Command->Execute();
        auto prompt = m_Command->Prompt();
        // No prompt means that the command found nothing to show; its completion has been counted
        // by then.
        if (!prompt) return nullptr;
        WaitLoaded(prompt);
        Advance(DailyTokenBonusPromptController::SLIDE_SECONDS);
        return prompt;
    }
    void TearDown() override {
        // Some tests dispose of the command themselves, hence the second condition. This happens
        // before the base tears down the screen.
        if (m_Command && !m_Command->IsDisposed()) m_Command->Dispose();
        m_Command.reset();
        ScreenTest::TearDown();
    }
    static Look LookOf(const std::shared_ptr<DailyTokenBonusDayElement>& tile) {
        // The check mark is tested first, so a tile with both images active counts as Complete.
        if (tile->CheckMarkImg->sceneObject()->activeSelf()) return Look::Complete;
        if (tile->CurrentImg->sceneObject()->activeSelf()) return Look::Current;
        return Look::Next;
    }
    static std::vector<Look> Looks(const std::shared_ptr<DailyTokenBonusPromptController>& prompt) {
        std::vector<Look> looks;
        for (const auto& tile : prompt->Content()->DailyTokenBonusDayElements)
            looks.push_back(LookOf(tile));
        return looks;
    }
    static std::string Banked(const std::shared_ptr<DailyTokenBonusPromptController>& prompt) {
        return prompt->Content()->BankedTokenAmountLbl->text();
    }
    static uint64_t Balance() { return AppContent::Instance()->UserData()->TokensBalance(); }
    // Counts requests that reached the server, whether it accepted them or not.
    size_t Claims() const { return server->Http().ReceivedOn(CLAIM_PATH).size(); }
    // Waits for at least n claims, so it cannot notice one too many; tests that need an exact
    // number run more frames and compare Claims() afterwards.
    void WaitForClaims(size_t n) {
        RunUntilNetwork([&] { return Claims() >= n; });
    }
    // Raises the application's own pause event, as if the app had gone to the background.
    static void Pause() { Dispatch(Tarsil::Core::TApplication::OnAppPaused, nullptr); }
    void Collect(const std::shared_ptr<DailyTokenBonusPromptController>& prompt) {
        Tap(prompt->Content()->CollectBtn);
        // Covers the slide-out and 0.05 s more, so the credit and the completion that follow it
        // have happened on return.
        Advance(DailyTokenBonusPromptController::SLIDE_SECONDS + 0.05);
    }

    // Optional so that the recorder is built in SetUp, after the base has set up the screen, and
    // not together with the fixture.
    std::optional<Vexlo::Testing::TrackingRecorder> tracking;
    std::shared_ptr<CheckDailyRewardsMainMenuCommand> m_Command;
    int completions = 0;
};

TEST_F(DailyTokenBonusPromptTest, CollectingCreditsOnceTracksClaimsAndLetsTheSequenceGoOn) {
    Due(1500, 3);
    auto prompt = Check();
    ASSERT_TRUE(prompt && prompt->Content());
    EXPECT_EQ(Active("UGUI PROMPT"), prompt);
    const auto& c = *prompt->Content();
    // The greeting uses the first name only: "Local Player" becomes "Local".
    EXPECT_EQ(c.MessageLabel->text(), "Welcome Back Local! You earned a Daily Token Bonus today!");
    EXPECT_EQ(c.CollectBtnLbl->text(), "COLLECT BONUS");
    EXPECT_EQ(c.TTTodaysToken->text(), "TODAY'S TOKENS");
    EXPECT_EQ(c.TTReward->text(), "REWARD");
    ASSERT_EQ(c.DailyTokenBonusDayElements.size(), static_cast<size_t>(TILES));
    const char* amounts[] = {"500", "1,000", "1,500", "2,000", "2,500", "3,000", "3,500"};
    for (int i = 0; i < TILES; ++i)
        EXPECT_EQ(c.DailyTokenBonusDayElements[i]->AwardAmountLbl->text(), amounts[i]) << "tile " << i;
    for (const auto& label : c.DayLbls)
        EXPECT_EQ(label->text(), "Day");
    // A streak of 3 marks tiles 0 and 1 as earned and tile 2 as today's.
    EXPECT_EQ(Looks(prompt), (std::vector<Look>{Look::Complete, Look::Complete, Look::Current, Look::Next,
                                                Look::Next, Look::Next, Look::Next}));

    // The current tile fills over 0.5 s after its 1 s delay; the roll-up ends with it at 1.5 s.
    const auto& current = c.DailyTokenBonusDayElements[2];
    // Stops right at the end of the delay: the fill must have barely begun and the roll-up must
    // still be short of its total.
    Advance(1.0);
    EXPECT_LT(current->CurrentImg->fillAmount(), 0.05f);
    EXPECT_NE(Banked(prompt), "1,500 Tokens!");
    // The extra 1/60 s is one frame, so rounding in the summed time steps cannot leave the fill
    // just below 1.
    Advance(0.5 + 1.0 / 60);
    EXPECT_FLOAT_EQ(current->CurrentImg->fillAmount(), 1.0f);
    EXPECT_EQ(Banked(prompt), "1,500 Tokens!");
    EXPECT_EQ(current->AwardAmountLbl->color(), current->CurrentTokenColor);
    EXPECT_EQ(c.DailyTokenBonusDayElements[0]->DayNumberLbl->color(),
              c.DailyTokenBonusDayElements[0]->CompleteColor);
    // The label already reads the full 1,500 here, so this shows that the roll-up is display only.
    EXPECT_EQ(Balance(), 2500u) << "nothing is credited before the close";

    Collect(prompt);
    EXPECT_EQ(completions, 1) << "the sequence goes on once the prompt has played out";
    EXPECT_EQ(Balance(), 4000u);
    EXPECT_EQ(AppContent::Instance()->DailyRewardMainMenu, nullptr) << "offered once per sign-in";
    // An assertion that stops the test, because the next line reads the first delivery.
    ASSERT_EQ(tracking->Events(), std::vector<std::string>{"DAILYBONUS_COLLECTED"});
    EXPECT_EQ(tracking->Deliveries()[0].params, (Vexlo::Testing::TrackingRecorder::Params{{"Days", "3"}}));
    WaitForClaims(1);
    // Gives a second claim time to arrive before the exact count is compared.
    Frames(5);
    EXPECT_EQ(Claims(), 1u);
    Pause();
    EXPECT_EQ(Balance(), 4000u) << "a later pause credits nothing";
    EXPECT_TRUE(AppContent::Instance()->DialogRequests().empty()) << "the claim succeeded";
}

TEST_F(DailyTokenBonusPromptTest, APauseCreditsAndClaimsAtOnceAndTheCloseAddsNothing) {
    Due(1500, 3);
    auto prompt = Check();
    ASSERT_TRUE(prompt && prompt->Content());
    // Sent while the roll-up is still running, so the credit cannot depend on the animation having
    // ended.
    Pause();
    EXPECT_EQ(Balance(), 4000u);
    EXPECT_TRUE(prompt->HasRewarded());
    WaitForClaims(1);
    // A second pause and then a close each get their chance to credit again; balance, tracking and
    // claims must stay at one bonus.
    Pause();
    Collect(prompt);
    EXPECT_EQ(Balance(), 4000u);
    EXPECT_EQ(tracking->Events().size(), 1u);
    Frames(5);
    EXPECT_EQ(Claims(), 1u);
    EXPECT_EQ(completions, 1);
}

TEST_F(DailyTokenBonusPromptTest, AClosedRollUpShowsTheFullAmountAndCreditsIt) {
    Due(1500, 3);
    auto prompt = Check();
    ASSERT_TRUE(prompt && prompt->Content());
    // 0.6 s falls inside the 1.5 s roll-up of a three-day streak, so the label is still counting
    // when the prompt closes.
    Advance(0.6);
    EXPECT_NE(Banked(prompt), "1,500 Tokens!");
    // Uses the close button instead of the collect button: leaving this way must credit the bonus
    // as well.
    Tap(prompt->Content()->CloseBtn);
    Frames(1);
    EXPECT_EQ(Banked(prompt), "1,500 Tokens!") << "the label jumps to the full amount as the panel leaves";
    Advance(DailyTokenBonusPromptController::SLIDE_SECONDS + 0.05);
    EXPECT_EQ(Balance(), 4000u);
    EXPECT_EQ(completions, 1);
}

TEST_F(DailyTokenBonusPromptTest, NoBonusOrZeroTokensShowsNothing) {
    // Both rounds share one fixture, so the counter is reset at the start and the command disposed
    // of at the end of each.
    for (const bool zero : {false, true}) {
        SCOPED_TRACE(zero ? "zero tokens" : "no bonus");
        completions = 0;
        if (zero)
            Due(0, 3);
        else
            AppContent::Instance()->DailyRewardMainMenu = nullptr;
        // Due marks the zero bonus as available, so it is the amount of 0 that keeps the prompt
        // away.
        EXPECT_EQ(Check(), nullptr);
        EXPECT_EQ(completions, 1) << "the sequence goes on at once";
        EXPECT_EQ(Active("UGUI PROMPT"), nullptr);
        m_Command->Dispose();
    }
}

TEST_F(DailyTokenBonusPromptTest, TheStreakSetsTheTilesAndTheRollUpLength) {
    struct Case {
        int32_t days;
        std::vector<Look> looks;
        // Half a second per day of the streak: 1 day gives 0.5 and 9 days give 4.5, so the length
        // keeps growing past the seven tiles.
        double rollSeconds;
    };
    const auto N = Look::Next, C = Look::Current, D = Look::Complete;
    const Case cases[] = {
        {1, {C, N, N, N, N, N, N}, 0.5},
        {0, {N, N, N, N, N, N, N}, 0.0},
        {9, {D, D, D, D, D, D, D}, 4.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        Due(800, c.days);
        auto prompt = Check();
        ASSERT_TRUE(prompt && prompt->Content());
        EXPECT_EQ(Looks(prompt), c.looks);
        if (c.rollSeconds == 0) {
            EXPECT_EQ(Banked(prompt), "800 Tokens!") << "no length: the full amount at once";
        } else {
            // At 70 percent, 0.35 s of 0.5 or 3.15 s of 4.5, the label must still be short of the
            // total; a roll-up that is too quick fails here.
            Advance(c.rollSeconds * 0.7);
            EXPECT_NE(Banked(prompt), "800 Tokens!");
            // The remaining 30 percent and one frame more bring it to the end; a roll-up that is
            // too slow fails on the next check.
            Advance(c.rollSeconds * 0.3 + 1.0 / 60);
            EXPECT_EQ(Banked(prompt), "800 Tokens!");
        }
        // The prompt is closed and its command disposed of before the next streak starts, so one
        // case does not leave its panel to the next.
        Collect(prompt);
        m_Command->Dispose();
    }
}

TEST_F(DailyTokenBonusPromptTest, NamelessPlayersShortListsAndTilesWithoutADayLabel) {
    // A saved player without a name leaves a gap in the greeting, hence the space before the
    // exclamation mark expected below.
    AppContent::Instance()->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    // One entry fewer than the tiles need: the tiles past the list show 0 instead of reading on.
    AppContent::Instance()->AppData->Config->DailyRewardTokenBonus = {0, 500, 1000};
    Due(1500, 2);
    auto prompt = Check();
    ASSERT_TRUE(prompt && prompt->Content());
    const auto& c = *prompt->Content();
    EXPECT_EQ(c.MessageLabel->text(), "Welcome Back ! You earned a Daily Token Bonus today!");
    const auto& tiles = c.DailyTokenBonusDayElements;
    EXPECT_EQ(tiles[0]->AwardAmountLbl->text(), "500");
    EXPECT_EQ(tiles[1]->AwardAmountLbl->text(), "1,000");
    // Entries 1 and 2 serve tiles 0 and 1; tiles 2 to 6 would need entries 3 to 7, which this list
    // does not have.
    for (int i = 2; i < TILES; ++i)
        EXPECT_EQ(tiles[i]->AwardAmountLbl->text(), "0") << "tile " << i;
    // The last tile of the layout has no day label; it still takes its look.
    EXPECT_EQ(tiles.back()->DayLbl, nullptr);
    // With a streak of 2 the seventh day is still to come, so its amount takes the colour of a
    // coming day.
    EXPECT_EQ(tiles.back()->AwardAmountLbl->color(), tiles.back()->NextColor);
    Collect(prompt);
}

TEST_F(DailyTokenBonusPromptTest, AFailedClaimShowsTheFatalErrorAndKeepsTheTokens) {
    // Makes the server answer the claim with its error case; the prompt itself opens and closes as
    // usual.
    server->SetCase(CLAIM_PATH, "error");
    Due(1500, 3);
    auto prompt = Check();
    ASSERT_TRUE(prompt && prompt->Content());
    Collect(prompt);
    // The credit is local and is there before the server's answer has been waited for.
    EXPECT_EQ(Balance(), 4000u);
    RunUntilNetwork([] { return !AppContent::Instance()->DialogRequests().empty(); });
    const auto& requests = AppContent::Instance()->DialogRequests();
    // Stops the test if there is not exactly one dialog, since the checks below read the first
    // entry.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, AppContent::DialogRequest::Kind::Fatal);
    EXPECT_EQ(requests[0].errorContext, "HandleDailyBonusOnFailure");
    EXPECT_EQ(requests[0].vo->HeaderKey, "ERROR");
    EXPECT_EQ(requests[0].vo->MessageKey, "Could not sync to server.");
    EXPECT_EQ(requests[0].vo->ActionKeyOne, "Restart!");
    EXPECT_EQ(requests[0].vo->ActionKeyTwo, "") << "no close-app button";
    // Checked again once the error has been raised: 4000 shows that the failure took nothing back.
    EXPECT_EQ(Balance(), 4000u) << "the credited tokens stay";
}

}  // namespace
