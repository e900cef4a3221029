/*
 * Plays lotto tiles from the start of a tile path to its end against the local game server, with
 * taps as the player's input. Shown() reads the active controller of a content group, the Drive
 * helpers step the clock, and the server's record of received requests shows what the game sent.
 * Path endings and tracking events gather as strings in one shared timeline. The first two tests
 * loop over cases inside one fixture, so they script the answers and clear the timeline and the
 * request record before each path starts; the last test relies on the server's own answers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/UIDriver.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/ui/InvisibleButton.h"
#include "games/lotto/card/LottoNumberButton.h"
#include "games/lotto/card/PickedNumberElement.h"
#include "games/lotto/card/ViewLottoCardDSContent.h"
#include "games/lotto/card/ViewLottoCardDSController.h"
#include "games/lotto/card/ViewLottoCardsDSGameOverContent.h"
#include "games/lotto/card/ViewLottoCardsDSGameOverController.h"
#include "lobby/screen/ViewAppLobbyController.h"
#include "path/engine/ExitReason.h"
#include "path/engine/PathController.h"
#include "path/engine/PathControllerEventArgs.h"
#include "path/engine/PathDataVO.h"
#include "path/nodes/tests/TilePathTestSupport.h"
#include "rewards/banners/ViewNotificationContent.h"
#include "rewards/banners/ViewNotificationController.h"
#include "rewards/modals/GreatJobModalContent.h"
#include "rewards/modals/GreatJobModalController.h"
#include "rewards/prompts/SuperPrizePromotionModalContent.h"
#include "rewards/prompts/SuperPrizePromotionModalController.h"
#include "server/data/UserDataVO.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace TilePathTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppLobby::ViewAppLobbyController;
using Vexlo::Lotto::Cards::ViewLottoCardDSController;
using Vexlo::Lotto::Cards::ViewLottoCardsDSGameOverController;
using Vexlo::Lotto::Data::PathDataVO;
using Vexlo::Lotto::Notification::ViewNotificationController;
using Vexlo::Lotto::Path::ExitReason;
using Vexlo::Lotto::Path::PathControllerEventArgs;
using Vexlo::Lotto::UI::SuperPrizePromotionModalController;

// These strings serve both to script an answer and to look up the requests received, so both sides
// must use the same path.
constexpr char LOAD_TILE[] = "/api/2.0/lotto/load-tile";
constexpr char PLAY_TILE[] = "/api/2.0/lotto/play-tile";
constexpr char VIEW_GROUP[] = "UGUI VIEW";
constexpr char BANNER_GROUP[] = "UGUI UPPER PROMPT";

// The tests lean on these values: gameId 44 returns in the play's query, loadDate must reach the
// card unchanged, and numbersToPick 5 is why five numbers are tapped before submitting.
std::string LottoAnswer() {
    return R"({"errorCode": 0, "status": "active", "type": "lottoCard", "lpTrackingName": "Lucky Lines",
        "gameplayCount": 3, "totalGameplayCount": 9, "loadDate": "06/15/2020 13:00:00",
        "userUpgradeData": {"upgradeType": "", "tokens": 0}, "postRollAds": ["post_1"],
        "gameData": {"gameId": 44, "name": "Lucky Lines", "numbersToPick": 5, "numbersToPickFrom": 30,
        "logoImagePath": "{server}media/a/logo.png"}})";
}

// A lotto tile played with the real card and the real game-over modal, from the app context's start
// of the tile path to the lobby, against the local game server; the player acts only through taps.
class LottoTileEndToEndTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Engine::Screen::SetResolution(1920, 1080);
        auto app = AppContent::Instance();
        app->Init();
        // The groups the app's boot makes for the path and for the lobby's tiles.
        InitCacheGroups({"CG_Contests", "CG_LottoCards", "CG_LottoDS", "CG_UIImages"});
        SignIn();
        // Tracking can be recorded from here on, but the path's end cannot: its controller exists
        // only after the path has started, so that recorder is attached later.
        RecordTracking(timeline);
    }

    // Frames of 1/60 s on the stepped clock until the predicate holds, waiting briefly for the
    // sockets between them.
    void Drive(const std::function<bool()>& predicate, double wallLimit = 20.0) {
        // Nothing is returned, so callers check the awaited state again afterwards to tell success
        // from the limit running out.
        DriveFrames(predicate, wallLimit);
    }
    // Runs a fixed number of frames with no condition and no pause for the sockets. The cast drops
    // a part frame: 5.5 s gives 330 frames, 1.8 s gives 108.
    void DriveFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Engine::Runtime::Step(1.0 / 60.0);
    }

    template <typename T>
    static std::shared_ptr<T> Shown(const char* groupId = VIEW_GROUP) {
        // Null covers a missing group, an empty one and one whose active controller has another
        // type, so the tests also use this to assert that a screen is not up.
        const auto group = Manager()->GetContentGroup(groupId);
        return group ? std::dynamic_pointer_cast<T>(group->ActiveController()) : nullptr;
    }
    template <typename T>
    std::shared_ptr<T> WaitForShown() {
        // Being active is not enough: the controller can be found before its content is there, and
        // the tests go straight on to its buttons. The lookup is repeated after the wait, so a
        // wait that runs out can still give null and callers assert on the result.
        Drive([] {
            auto screen = Shown<T>();
            return screen && screen->template GetContent<Engine::Component>() != nullptr;
        });
        return Shown<T>();
    }

    void Start() {
        AppContent::Instance()->StartTilePath(
            Make<PathDataVO>(12, std::string("Power Prize"), std::nullopt, std::string("landscape"), false));
        // Each start makes a new path, so the recorder is attached to the current controller every
        // time. It supplies the "exit:<number>" and "complete" entries the tests wait for.
        auto controller = AppContent::Instance()->CurrentPathController();
        ASSERT_NE(controller, nullptr);
        RecordPathEnd(controller, timeline);
    }

    // Numbers count from 1 and buttons from 0, so 17 taps index 16. A number outside the card
    // makes at() throw instead of tapping something else.
    static void TapNumber(const std::shared_ptr<ViewLottoCardDSController>& card, int32_t number) {
        Engine::Testing::UIDriver::Tap(
            *card->NumberButtons().at(static_cast<size_t>(number - 1))->SceneObject());
    }
    // Reads the labels the player sees, in cell order, and skips cells without a pick. A picked
    // cell must hold a number, as stoi throws on other text.
    static std::vector<int32_t> Row(const std::shared_ptr<ViewLottoCardDSController>& card) {
        std::vector<int32_t> shown;
        for (const auto& cell : card->PickedNumberList())
            if (cell->IsPicked) shown.push_back(std::stoi(cell->CellNumber->text()));
        return shown;
    }

    // Shared because the recorders and event handlers hold it as well as the fixture.
    std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>();
};

// The server's play status decides whether the game-over offers another round, and the button
// pressed decides how the path ends. Each case checks the request, the modal, the recorded ending
// and the return to the lobby.
TEST_F(LottoTileEndToEndTest, TheCardsPicksGoToTheServerAndTheGameOverChoiceEndsThePathInTheLobby) {
    struct Case {
        const char* name;
        const char* playStatus;
        // The game-over button the player presses: play again, else back.
        bool playAgain;
        // The exact timeline entry that marks the end of this case.
        std::string end;
        bool continueOffered;
    };
    // Exit entries carry the enumerator's number, so the expected text is built from the enum and
    // follows it if the values move.
    const std::string pathComplete = "exit:" + std::to_string(static_cast<int>(ExitReason::PathComplete));
    const std::vector<Case> cases{
        {"the loop's end, back", "loopFinished", false,
         "exit:" + std::to_string(static_cast<int>(ExitReason::NodeRequestedExit)), true},
        {"the loop's end, play again until the path is complete", "loopFinished", true, pathComplete, true},
        {"the tile's end", "tileFinished", false, "complete", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records grow across cases. Uncleared, an ending from the case before would satisfy
        // the wait at once, and the counts of one play and one load would include earlier
        // requests.
        timeline->entries.clear();
        server->Http().ClearReceived();
        // Answers are queued before the path starts, because starting it sends the first load. A
        // second answer for the same address serves the next request to it.
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(LottoAnswer()));
        server->Http().ScriptNext(PLAY_TILE, Answer::Json(std::string(R"({"errorCode": 0, "status": ")") +
                                                          c.playStatus + R"(", "completionTokens": 250})"));
        // Playing again loads the path's next node, which the server answers with the path's end.
        if (c.playAgain)
            server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "completed"})"));

        Start();
        auto card = WaitForShown<ViewLottoCardDSController>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->Orientation(), ViewLottoCardDSController::LANDSCAPE_LAYOUT);
        EXPECT_EQ(card->InitData()->LoadDate, "06/15/2020 13:00:00");
        Engine::Testing::UIDriver::Tap(*card->Content()->SkipIntroButton->sceneObject());
        DriveFor(5.5);

        // Picked out of order; a plain card sends them in number order, as its row shows them.
        for (int32_t n : {17, 3, 29, 5, 11})
            TapNumber(card, n);
        // The row keeps the order of the taps, while the request checked further down carries the
        // same picks sorted as 3, 5, 11, 17, 29.
        EXPECT_EQ(Row(card), (std::vector<int32_t>{17, 3, 29, 5, 11}));
        ASSERT_TRUE(card->Content()->SubmitBtnEnabled->sceneObject()->activeInHierarchy());
        Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
        Drive([&] { return !server->Http().ReceivedOn(PLAY_TILE).empty(); });
        const auto plays = server->Http().ReceivedOn(PLAY_TILE);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].Query("gameId"), "44");
        // The raw query is searched, so order and encoding are tested together: %2C is an encoded
        // comma.
        EXPECT_NE(plays[0].queryString.find("lottoCardPicks=3%2C5%2C11%2C17%2C29"), std::string::npos)
            << plays[0].queryString;

        auto gameOver = WaitForShown<ViewLottoCardsDSGameOverController>();
        EXPECT_TRUE(timeline->Has("track:mkt:CATCHALL_LOTTOCARDCOMPLETE"));
        ASSERT_TRUE(gameOver);
        // The test still holds the card's pointer, which is what lets it ask a closed card about
        // its state.
        EXPECT_TRUE(card->IsDisposed()) << "the node closed the card before the game-over";
        const auto& ui = gameOver->Content();
        EXPECT_EQ(ui->PlayAgainBtn->SceneObject()->activeSelf(), c.continueOffered);
        // No exit of whatever reason and no completion may be recorded while the player has yet to
        // choose.
        EXPECT_TRUE(timeline->IndexOf("exit:") < 0 && !timeline->Has("complete"))
            << "the modal holds the path";
        DriveFor(1.0);
        Engine::Testing::UIDriver::Tap(*(c.playAgain ? ui->PlayAgainBtn : ui->BackBtn)->SceneObject());

        Drive([&] { return timeline->Has(c.end); });
        EXPECT_TRUE(timeline->Has(c.end)) << ::testing::PrintToString(timeline->entries);
        // Only the "tileFinished" case expects this event. Playing again until the server says
        // "completed" ends with the PathComplete exit instead, and there the event must be absent.
        EXPECT_EQ(timeline->Has("track:mkt:TILE_COMPLETED_POWER_PRIZE"), std::string(c.end) == "complete");
        auto lobby = WaitForShown<ViewAppLobbyController>();
        EXPECT_TRUE(lobby) << "the path ended in the lobby";
        EXPECT_EQ(server->Http().ReceivedOn(PLAY_TILE).size(), 1u);
        // Play again asks for one more node, and its "completed" answer ends the path: two loads,
        // still one play.
        EXPECT_EQ(server->Http().ReceivedOn(LOAD_TILE).size(), c.playAgain ? 2u : 1u);
        // Takes this case's lobby down so the next path starts without it in the view group.
        if (lobby) Manager()->Clear(VIEW_GROUP);
        DriveFor(1.0);
        AppContent::Instance()->DumpTilePathCompletions();
    }
}

// The play's contestData and tokenData decide which modals come up. They show one after another,
// contest entry first, and the game-over must wait until the last is closed.
TEST_F(LottoTileEndToEndTest, ThePlaysContestEntryAndTokenBonusShowTheirModalsWhileTheNoticeComesAndGoes) {
    struct Case {
        const char* name;
        // Raw JSON that is pasted unquoted into the play's answer; an empty object means there is
        // nothing of that kind to show.
        const char* contest;
        const char* tokenBonus;
        // The headers of the modals, in the order they show, each closed by the other button than
        // the one before.
        std::vector<std::string> headers;
        // Runs parallel to headers and must have the same length. An empty string means that the
        // amount label is hidden, not that it shows empty text.
        std::vector<std::string> amounts;
    };
    // The contest's copy becomes the second line of its header, while the bonus header is fixed.
    // Amounts are grouped by thousands, so 1200 reads "1,200 TOKENS", and a tokenAward of 0 hides
    // the amount.
    const std::vector<Case> cases{
        {"a contest entry and a first-play bonus",
         R"({"name": "Big", "copy": "THE BIG ONE", "tokenAward": 50})",
         R"({"tokenAward": 1200, "copy": "Come back tomorrow"})",
         {"Nice Job! You've Scored\nTHE BIG ONE", "FIRST PLAY BONUS!"},
         {"50 TOKENS", "1,200 TOKENS"}},
        {"a first-play bonus alone",
         R"({})",
         R"({"tokenAward": 300, "copy": ""})",
         {"FIRST PLAY BONUS!"},
         {"300 TOKENS"}},
        {"a contest entry alone",
         R"({"name": "Big", "copy": "THE BIG ONE", "tokenAward": 0})",
         R"({})",
         {"Nice Job! You've Scored\nTHE BIG ONE"},
         {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        timeline->entries.clear();
        server->Http().ClearReceived();
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(LottoAnswer()));
        server->Http().ScriptNext(PLAY_TILE,
                                  Answer::Json(std::string(R"({"errorCode": 0, "status": "loopFinished",
            "contestData": )") + c.contest + R"(, "tokenData": )" +
                                               c.tokenBonus + "}"));
        Start();
        auto card = WaitForShown<ViewLottoCardDSController>();
        ASSERT_TRUE(card);
        Engine::Testing::UIDriver::Tap(*card->Content()->SkipIntroButton->sceneObject());
        DriveFor(5.5);
        for (int32_t n : {1, 2, 3, 4, 5})
            TapNumber(card, n);
        Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());

        // The notice: up as the play goes out, gone 0.5 s + 1 s + 0.5 s later.
        Drive([] {
            auto banner = Shown<ViewNotificationController>(BANNER_GROUP);
            return banner && banner->Content();
        });
        // WaitForShown looks in the view group only, so the notice is awaited and fetched by hand
        // from its own group.
        auto banner = Shown<ViewNotificationController>(BANNER_GROUP);
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->Content()->m_MessageLbl->text(), "Submitting...");
        // The checks sit 0.2 s either side of the 2 s life: 108 frames reach 1.8 s with the notice
        // up, and 24 more reach 2.2 s with it gone.
        DriveFor(1.8);
        EXPECT_EQ(Shown<ViewNotificationController>(BANNER_GROUP), banner) << "still up after 1.8 s";
        DriveFor(0.4);
        EXPECT_TRUE(banner->IsDisposed()) << "gone after 2.2 s";
        EXPECT_EQ(Shown<ViewNotificationController>(BANNER_GROUP), nullptr);
        EXPECT_EQ(server->Http().ReceivedOn(PLAY_TILE).size(), 1u);

        for (size_t i = 0; i < c.headers.size(); ++i) {
            SCOPED_TRACE(c.headers[i]);
            auto modal = WaitForShown<SuperPrizePromotionModalController>();
            ASSERT_TRUE(modal);
            EXPECT_EQ(modal->ContentPrefabID(),
                      std::string(SuperPrizePromotionModalController::LAYOUT) + ".prefab");
            DriveFor(2.0);
            const auto& ui = modal->Content();
            ASSERT_TRUE(ui);
            EXPECT_EQ(ui->m_NiceJobLabel->text(), c.headers[i]);
            EXPECT_EQ(ui->m_TokenAmountLabel->sceneObject()->activeSelf(), !c.amounts[i].empty());
            if (!c.amounts[i].empty()) {
                EXPECT_EQ(ui->m_TokenAmountLabel->text(), c.amounts[i]);
            }
            EXPECT_EQ(Shown<ViewLottoCardsDSGameOverController>(), nullptr) << "the game-over waits";
            // The first modal is closed with Continue and the second with Back, so the two-modal
            // case covers both buttons.
            Engine::Testing::UIDriver::Tap(*(i % 2 ? ui->m_BackButton : ui->m_ContinueButton)->SceneObject());
            // Successive modals have the same type. Without this wait the next WaitForShown could
            // return the one that is still closing.
            Drive([&] { return modal->IsDisposed(); });
        }

        auto gameOver = WaitForShown<ViewLottoCardsDSGameOverController>();
        ASSERT_TRUE(gameOver);
        EXPECT_EQ(Shown<SuperPrizePromotionModalController>(), nullptr);
        DriveFor(1.0);
        Engine::Testing::UIDriver::Tap(*gameOver->Content()->BackBtn->SceneObject());
        // Back after "loopFinished" ends the path with the node's own exit, as in the first test's
        // first case.
        const std::string exit = "exit:" + std::to_string(static_cast<int>(ExitReason::NodeRequestedExit));
        Drive([&] { return timeline->Has(exit); });
        auto lobby = WaitForShown<ViewAppLobbyController>();
        EXPECT_TRUE(lobby);
        if (lobby) Manager()->Clear(VIEW_GROUP);
        DriveFor(1.0);
        AppContent::Instance()->DumpTilePathCompletions();
    }
}

}  // namespace

namespace {

// The walked tile of the local game server: a lotto card, a great-job message worth 1,500 tokens,
// a second lotto card; the plays answer "played", then "tileFinished".
class MessageTileEndToEndTest : public LottoTileEndToEndTest {
protected:
    void StartWalkedTile() {
        AppContent::Instance()->StartTilePath(Make<PathDataVO>(
            2011, std::string("Jackpot Express"), std::nullopt, std::string("landscape"), false));
        auto controller = AppContent::Instance()->CurrentPathController();
        ASSERT_NE(controller, nullptr);
        // The handler captures its own copy of the pointer instead of the fixture, so the timeline
        // lives as long as the handler. Only completion is recorded here, not exits.
        auto tl = timeline;
        controller->OnCompletePath().Add(
            [tl](Engine::Object*, const PathControllerEventArgs&) { tl->Add("complete"); });
    }
    // Expects a card whose content has loaded. It returns once submit is tapped, without waiting
    // for the play to reach the server, so callers wait for what follows.
    void PlayCard(const std::shared_ptr<ViewLottoCardDSController>& card) {
        Engine::Testing::UIDriver::Tap(*card->Content()->SkipIntroButton->sceneObject());
        DriveFor(5.5);
        for (int32_t n : {1, 2, 3, 4, 5})
            TapNumber(card, n);
        Engine::Testing::UIDriver::Tap(*card->Content()->SubmitBtn->SceneObject());
    }
};

TEST_F(MessageTileEndToEndTest, TheMessageStepShowsItsTokensTakesTheTapAndTheSecondCardFollows) {
    // Read before the path starts, so the later check depends only on the gain and not on the
    // balance the user signed in with.
    const uint64_t before = AppContent::Instance()->UserData()->TokensBalance();
    StartWalkedTile();
    auto card = WaitForShown<ViewLottoCardDSController>();
    ASSERT_TRUE(card);
    PlayCard(card);
    // The card's play loads the message; the message, as soon as it has loaded, the second card.
    Drive([&] { return server->Http().ReceivedOn(LOAD_TILE).size() >= 3; });
    const auto loads = server->Http().ReceivedOn(LOAD_TILE);
    // First card, message and second card make three loads, all sent before the player touches the
    // message. The count is fatal because the rest of the walk assumes this position.
    ASSERT_EQ(loads.size(), 3u);
    // The message sits in the modal group rather than the view group, and the wait also covers its
    // Continue button, which is tapped later.
    auto modal = std::shared_ptr<Vexlo::Lotto::UI::GreatJobModalController>();
    Drive([&] {
        modal = Shown<Vexlo::Lotto::UI::GreatJobModalController>("UGUI MODAL");
        return modal && modal->Content() && modal->Content()->ContinueBtn;
    });
    ASSERT_TRUE(modal);
    const auto& c = *modal->Content();
    EXPECT_TRUE(c.ContainerTokens->sceneObject()->activeSelf());
    EXPECT_EQ(c.TokensAmountLbl->text(), "1,500 Tokens");
    // The 1,500 tokens are already in the balance while the modal is up; the tap that closes it is
    // not what grants them.
    EXPECT_EQ(AppContent::Instance()->UserData()->TokensBalance(), before + 1500);
    EXPECT_FALSE(Shown<ViewLottoCardDSController>()) << "the second card waits for the message";
    DriveFor(2.0);
    Engine::Testing::UIDriver::Tap(*c.ContinueBtn->SceneObject());
    auto second = WaitForShown<ViewLottoCardDSController>();
    ASSERT_TRUE(second);
    EXPECT_NE(second, card);
    // With the different controller checked above, the game id shows that this is the tile's
    // second card and not the first one shown again.
    EXPECT_EQ(second->InitData()->GameID, 73);
    PlayCard(second);
    Drive([&] { return server->Http().ReceivedOn(PLAY_TILE).size() == 2; });
    auto gameOver = WaitForShown<ViewLottoCardsDSGameOverController>();
    ASSERT_TRUE(gameOver);
    DriveFor(1.0);
    Engine::Testing::UIDriver::Tap(*gameOver->Content()->BackBtn->SceneObject());
    Drive([&] { return timeline->Has("complete"); });
    // The count is still three: finishing the tile on the second card asked for no further node.
    EXPECT_EQ(server->Http().ReceivedOn(LOAD_TILE).size(), 3u);
}

}  // namespace
