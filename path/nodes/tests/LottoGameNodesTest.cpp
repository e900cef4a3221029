#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "devserver/GameServer.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "games/lotto/multiplier/MegaMoneyMultiplierCardInitData.h"
#include "games/lotto/powernumber/PowerNumberPickerInitData.h"
#include "games/powerball/ViewPowerBallInitData.h"
#include "path/engine/PathController.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathGameScreens.h"
#include "path/nodes/LottoGameScreenLinks.h"
#include "path/nodes/PowerBallScreenLink.h"
#include "path/nodes/tests/TilePathTestSupport.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace TilePathTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::Data::PathDataVO;
using Vexlo::Lotto::Path::ExitReason;
using Vexlo::Lotto::Path::MegaMultiplierScreenLink;
using Vexlo::Lotto::Path::PathControllerEventArgs;
using Vexlo::Lotto::Path::PathGameScreens;
using Vexlo::Lotto::Path::PowerNumberScreenLink;
using Vexlo::Lotto::Path::ViewPathGameController;

constexpr char LOAD_TILE[] = "/api/2.0/lotto/load-tile";
constexpr char PLAY_TILE[] = "/api/2.0/lotto/play-tile";

// A game screen on the generic dialog's layout that raises the events the test asks for: the
// multiplier card's picks and reveal, or the power-number picker's pick.
class TestGameScreen : public ViewPathGameController {
public:
    // Uses the error dialog's prefab and asset library, so the tests need no game's own layout.
    explicit TestGameScreen(std::shared_ptr<Vexlo::Lotto::Path::ViewPathGameInitData> initData)
        : ViewPathGameController(std::move(initData), "UGUI VIEW", "GenericError_TProc.prefab",
                                 {"LibraryGenericErrorAssets"}) {}
    MegaMultiplierScreenLink::SubmitEvent OnMegaSubmit;
    // Raised as the multiplier's reveal and, in the power-ball test, as the board's submit; the
    // two events carry no arguments.
    Engine::Event<> OnComplete;
    PowerNumberScreenLink::SubmitEvent OnPowerSubmit;
    void HandlePostRegistrationSuccess() override {}
    void HandlePostRegistrationFailure() override {}
};

// Builds a load-tile answer for an active game of the given node type. The game text is added
// inside gameData right after the name, so it must be empty or begin with a comma: a text of ,
// "powerNumber": 7 gives "name": "Mega Money", "powerNumber": 7 and then the two closing braces.
// The tracking name "Mega" comes back in the events as Gameplay_Mega_Submit.
std::string GameAnswer(const std::string& type, const std::string& game) {
    return R"({"errorCode": 0, "status": "active", "type": ")" + type +
           R"(", "lpTrackingName": "Mega", "gameplayCount": 1, "totalGameplayCount": 2,
        "loadDate": "06/15/2020 13:00:00", "userUpgradeData": {"upgradeType": "", "tokens": 0},
        "postRollAds": [], "gameData": {"gameId": 51, "name": "Mega Money")" +
           game + "}}";
}

class LottoGameNodesTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->Init();
        InitCacheGroups({"CG_Contests", "CG_LottoCards"});
        SignIn();
        RecordTracking(timeline);
        // The lambdas below capture these shared pointers and not the fixture, so they stay valid
        // for as long as the static hooks hold them.
        auto screens = m_Screens;
        auto tl = timeline;
        MegaMultiplierScreenLink::CreateScreen =
            [screens, tl](const std::shared_ptr<Vexlo::Lotto::Cards::MegaMoneyMultiplierCardInitData>& init) {
                // Records the node type and multiplier: a pick step whose answer has no multiplier
                // gives "mega:multiplierCard:0", a reveal with 4 gives "mega:multiplierReveal:4".
                tl->Add("mega:" + init->Type + ":" + std::to_string(init->Multiplier));
                auto screen = Make<TestGameScreen>(init);
                screens->push_back(screen);
                return std::static_pointer_cast<ViewPathGameController>(screen);
            };
        // The reference cast throws if the node passes a screen of another class, so a mix-up
        // shows up as a failed test and not as a missing event.
        MegaMultiplierScreenLink::OnSubmit = [](ViewPathGameController& s) {
            return &dynamic_cast<TestGameScreen&>(s).OnMegaSubmit;
        };
        MegaMultiplierScreenLink::OnComplete = [](ViewPathGameController& s) {
            return &dynamic_cast<TestGameScreen&>(s).OnComplete;
        };
        PowerNumberScreenLink::CreateScreen =
            [screens, tl](const std::shared_ptr<Vexlo::Lotto::Cards::PowerNumberPickerInitData>& init) {
                // The number is the answer's secondaryNumbersToPickFrom, so 20 there is recorded
                // as "power:20".
                tl->Add("power:" + std::to_string(init->TotalNumbersToPickFrom));
                auto screen = Make<TestGameScreen>(init);
                screens->push_back(screen);
                return std::static_pointer_cast<ViewPathGameController>(screen);
            };
        PowerNumberScreenLink::OnSubmit = [](ViewPathGameController& s) {
            return &dynamic_cast<TestGameScreen&>(s).OnPowerSubmit;
        };
        // Only the text is recorded; no notification object is handed back.
        PathGameScreens::SubmissionNotification = [tl](const std::string& message, float) {
            tl->Add("notice:" + message);
            return nullptr;
        };
        // Answers as a player who chooses Back. The entry keeps whether a continue was offered and
        // which layout was asked for, as in "game-over:end:" followed by the prefab's name.
        PathGameScreens::LottoGameOverScreen = [tl](const std::string&, const auto& selection,
                                                    bool showContinue, const std::string& layout) {
            tl->Add(std::string("game-over:") + (showContinue ? "continue:" : "end:") + layout);
            auto screen = std::make_shared<TestGameOver>();
            screen->selection = selection;
            screen->choice = Vexlo::Lotto::Data::UserSelection::Back;
            return std::static_pointer_cast<Vexlo::Lotto::Path::IPathScreen>(screen);
        };
        AppContent::SetAppLobbyCommandFactory([tl](const std::vector<int32_t>&, int32_t) {
            return std::shared_ptr<Tarsil::Command::ICommand>(
                Make<Tarsil::Command::ExecuteActionCommand>([tl] { tl->Add("lobby"); }));
        });
    }
    void TearDown() override {
        // The factory lambdas share this vector, so it has to be emptied, not just let go, for the
        // screens to be released before the base tears down.
        m_Screens->clear();
        ScreenTest::TearDown();
    }
    void Drive(const std::function<bool()>& predicate, double wallLimit = 10.0) {
        DriveFrames(predicate, wallLimit);
    }
    // Starts the tile and records how its path ends: an exit with its reason, such as
    // "exit:PathComplete", or "complete".
    void Start() {
        AppContent::Instance()->StartTilePath(
            Make<PathDataVO>(13, std::string("Mega Money"), std::nullopt, std::string("landscape"), false));
        auto controller = AppContent::Instance()->CurrentPathController();
        ASSERT_NE(controller, nullptr);
        auto tl = timeline;
        controller->OnExitPath().Add([tl](Engine::Object*, const PathControllerEventArgs& e) {
            tl->Add("exit:" + Vexlo::Lotto::Path::ToString(e.ExitReason));
        });
        controller->OnCompletePath().Add(
            [tl](Engine::Object*, const PathControllerEventArgs&) { tl->Add("complete"); });
    }
    // The count is the number of screens made so far in the test, not an index: Screen(2) waits
    // for the second one. It returns the newest screen once that has content, or null if too few
    // were made. A disposed screen also ends the wait, as it will not get content any more.
    std::shared_ptr<TestGameScreen> Screen(size_t count) {
        Drive([&] {
            return m_Screens->size() >= count &&
                   (m_Screens->back()->IsDisposed() || m_Screens->back()->GetContent<Engine::Component>());
        });
        return m_Screens->size() >= count ? m_Screens->back() : nullptr;
    }
    // Matches any exit reason, so a test waiting on this has to check afterwards which ending it
    // got.
    bool Ended() const { return timeline->IndexOf("exit:") >= 0 || timeline->IndexOf("complete") >= 0; }

    std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>();

private:
    std::shared_ptr<std::vector<std::shared_ptr<TestGameScreen>>> m_Screens =
        std::make_shared<std::vector<std::shared_ptr<TestGameScreen>>>();
};

// The pick step submits its picks with tracking; the reveal, of the same node class, submits without
// picks and without tracking; a finished tile shows the landscape game-over and completes the path.
TEST_F(LottoGameNodesTest, TheMultiplierStepsSubmitPicksThenTheRevealAndFollowThePathStatus) {
    // Answers for one address are used in the order they are scripted: the first load gives the
    // pick step, and the load after the first play gives the reveal.
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(GameAnswer("multiplierCard", R"(, "numbersToPick": 8,
        "numbersToPickFrom": 30)")));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(GameAnswer("multiplierReveal", R"(, "numbersToPick": 8,
        "numbersToPickFrom": 30, "multiplier": 4, "cardPicks": [1, 2, 3, 4, 5, 6, 7, 8])")));
    server->Http().ScriptNext(PLAY_TILE, Answer::Json(R"({"errorCode": 0, "status": "played"})"));
    // The first play's "played" leads on to the next node; the second play's "tileFinished" leads
    // to the game-over screen.
    server->Http().ScriptNext(PLAY_TILE, Answer::Json(R"({"errorCode": 0, "status": "tileFinished",
        "completionTokens": 500})"));
    Start();
    auto pick = Screen(1);
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(timeline->Has("mega:multiplierCard:0"));
    Dispatch(pick->OnMegaSubmit, pick.get(),
             Vexlo::Lotto::Cards::MegaMultiplierSubmitGameEventArgs({3, 7, 9, 12, 15, 18, 22, 30}));
    // A different pick list on purpose: if the second submit got through, there would be a second
    // play by the time the reveal is up.
    Dispatch(pick->OnMegaSubmit, pick.get(), Vexlo::Lotto::Cards::MegaMultiplierSubmitGameEventArgs({1}));
    auto reveal = Screen(2);
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(timeline->Has("mega:multiplierReveal:4"));
    // Read only after the second screen exists, which means that the first play has been answered.
    auto plays = server->Http().ReceivedOn(PLAY_TILE);
    ASSERT_EQ(plays.size(), 1u) << "a second submit reaches nobody";
    // %2C is the encoded comma, so the picks travel as one parameter in the order they were
    // submitted.
    EXPECT_NE(plays[0].queryString.find("lottoCardPicks=3%2C7%2C9%2C12%2C15%2C18%2C22%2C30"),
              std::string::npos);
    EXPECT_EQ(timeline->IndexOf("notice:"), -1) << "no submission notice";
    EXPECT_TRUE(timeline->Has("track:mkt:Gameplay_Mega_Submit_success Sequence=1"));
    EXPECT_TRUE(timeline->Has("track:mkt:CATCHALL_LOTTOCARDCOMPLETE"));
    // Counted before the reveal submits, so that an equal count afterwards shows that it added no
    // event.
    const size_t trackedBefore = timeline->Starting("track:mkt:Gameplay_Mega_Submit").size();

    // Raised twice to show that the reveal, too, submits once: the total is two plays, one for
    // each step.
    Dispatch(reveal->OnComplete, reveal.get());
    Dispatch(reveal->OnComplete, reveal.get());
    Drive([&] { return Ended(); });
    plays = server->Http().ReceivedOn(PLAY_TILE);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].queryString.find("lottoCardPicks"), std::string::npos) << plays[1].queryString;
    EXPECT_EQ(timeline->Starting("track:mkt:Gameplay_Mega_Submit").size(), trackedBefore)
        << "the reveal tracks nothing";
    EXPECT_TRUE(timeline->Has("game-over:end:ViewLottoCardDSGameOver_TProc.prefab"));
    EXPECT_TRUE(timeline->Has("complete"));
}

// The power number goes as the one secondary pick; a played game asks for the next node at once and
// completes, a finished tile leaves through the node's exit, not the path's completion.
TEST_F(LottoGameNodesTest, ThePowerNumberIsTheOneSecondaryPickAndTheStatusChoosesContinueOrLeave) {
    struct Case {
        const char* status;
        const char* end;
        size_t loads;
    };
    // After "played" the path loads again and gets "completed", which makes two loads;
    // "tileFinished" ends it after one. That round leaves its second load answer unused, so it has
    // to stay last, or the next round would start with the leftover.
    const Case cases[] = {{"played", "exit:PathComplete", 2}, {"tileFinished", "exit:NodeRequestedExit", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        timeline->entries.clear();
        // The server's log is not cleared between rounds, so the checks compare with the counts
        // taken here.
        const size_t loadsBefore = server->Http().ReceivedOn(LOAD_TILE).size();
        const size_t playsBefore = server->Http().ReceivedOn(PLAY_TILE).size();
        // Each round makes one screen and sends one play, so the plays so far plus one is the
        // screen to wait for: 0 + 1 in the first round, 1 + 1 in the second.
        const size_t screens = playsBefore + 1;
        server->Http().ScriptNext(LOAD_TILE,
                                  Answer::Json(GameAnswer("powerNumber", R"(, "secondaryNumbersToPick": 1,
            "secondaryNumbersToPickFrom": 20)")));
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "completed"})"));
        server->Http().ScriptNext(
            PLAY_TILE, Answer::Json(std::string(R"({"errorCode": 0, "status": ")") + c.status + "\"}"));
        Start();
        auto picker = Screen(screens);
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(timeline->Has("power:20"));
        // The main picks are empty and 14 is the one secondary pick, so the request must carry
        // secondaryPicks and leave out lottoCardPicks.
        Dispatch(picker->OnPowerSubmit, picker.get(),
                 Vexlo::Lotto::Cards::LottoCardSubmitGameEventArgs({}, std::vector<int32_t>{14}));
        Drive([&] { return Ended(); });
        const auto plays = server->Http().ReceivedOn(PLAY_TILE);
        ASSERT_EQ(plays.size(), playsBefore + 1);
        EXPECT_EQ(plays.back().Query("secondaryPicks"), "14");
        EXPECT_EQ(plays.back().queryString.find("lottoCardPicks"), std::string::npos);
        EXPECT_TRUE(timeline->Has("notice:Submitting..."));
        EXPECT_TRUE(timeline->Has(c.end)) << ::testing::PrintToString(timeline->entries);
        // Both cases end in an exit entry, so neither may also report the path as completed.
        EXPECT_FALSE(timeline->Has("complete"));
        EXPECT_EQ(timeline->IndexOf("game-over:"), -1);
        EXPECT_EQ(server->Http().ReceivedOn(LOAD_TILE).size(), loadsBefore + c.loads);
        Advance(1);
    }
}

// The power-ball node shows its board, and on the board's submit tracks the cash and then the token
// winnings before the play goes out; it shows no path progress and sends no scratch-card catch-all.
TEST_F(LottoGameNodesTest, ThePowerBallNodeTracksTheWinningsCashFirstThenSubmitsOnce) {
    // The node's tracking and its one submit are followed here; the game over after it has its own tests.
    PathGameScreens::InstantWinGameOverScreen = nullptr;
    // A list of its own, because the fixture's is private and is filled by the other two screen
    // factories.
    auto screens = std::make_shared<std::vector<std::shared_ptr<TestGameScreen>>>();
    auto tl = timeline;
    Vexlo::Lotto::Path::PowerBallScreenLink::CreateScreen =
        [screens, tl](const std::shared_ptr<Vexlo::Lotto::Game::PowerBall::ViewPowerBallInitData>& init) {
            // The answer's powerNumber of 7 reaches the screen as ExtraData, which gives
            // "power-ball:7".
            tl->Add("power-ball:" + init->ExtraData);
            auto screen = Make<TestGameScreen>(init);
            screens->push_back(screen);
            return std::static_pointer_cast<ViewPathGameController>(screen);
        };
    Vexlo::Lotto::Path::PowerBallScreenLink::OnSubmit = [](ViewPathGameController& s) {
        return &dynamic_cast<TestGameScreen&>(s).OnComplete;
    };
    // One prize of each kind, 300 in cash and 2000 in tokens, so that there are winnings of both
    // kinds to track.
    server->Http().ScriptNext(LOAD_TILE,
                              Answer::Json(GameAnswer("powerMatch", R"(, "powerNumber": 7, "prizes": [
        {"prizeValue": 300, "prizeType": {"name": "cash"}}, {"prizeValue": 2000, "prizeType": {"name": "tokens"}}])")));
    server->Http().ScriptNext(PLAY_TILE, Answer::Json(R"({"errorCode": 0, "status": "tileFinished",
        "completionTokens": 500})"));
    Start();
    // Waits for the content as well as the screen, so that the submit is raised on a loaded board.
    Drive([&] { return !screens->empty() && screens->back()->GetContent<Engine::Component>(); });
    ASSERT_FALSE(screens->empty());
    EXPECT_TRUE(timeline->Has("power-ball:7"));
    auto board = screens->back();
    // The second event checks that the node listens to the board's submit only once.
    Dispatch(board->OnComplete, board.get());
    Dispatch(board->OnComplete, board.get());
    Drive([&] { return Ended(); });
    EXPECT_EQ(server->Http().ReceivedOn(PLAY_TILE).size(), 1u) << "a second submit reaches nobody";
    // The search goes by the beginning of an entry, so this finds "GP_PMGame_Result_Cash Amount
    // Sequence=1" too.
    const int cash = timeline->IndexOf("track:mkt:GP_PMGame_Result_Cash");
    const int tokens = timeline->IndexOf("track:mkt:GP_PMGame_Result_Tokens");
    ASSERT_GE(cash, 0);
    EXPECT_TRUE(timeline->Has("track:mkt:GP_PMGame_Result_Cash Amount Sequence=1"));
    // The order is compared only when a token entry exists, since a missing one has index -1 and
    // would count as earlier than the cash.
    if (tokens >= 0) {
        EXPECT_LT(cash, tokens) << "cash first";
    }
    // The catch-all belongs to the scratch card nodes, and a power-ball play must not be counted
    // as one of them.
    EXPECT_EQ(timeline->IndexOf("track:mkt:CATCHALL_SCRATCHCARDCOMPLETE"), -1);
}

}  // namespace
