/*
 * Runs lotto tiles through the app context and the dev server and checks how each reply moves the
 * path: to a card, a dialog, a further load or the lobby. The fixture swaps static screen hooks
 * for test doubles that write into a shared timeline, and the tests wait on its entries. Server
 * answers are queued before the path starts and are used in order, so their number and sequence
 * decide the route taken. Later tests check the lobby loader, the message for a previous keno
 * draw, the ad handles of a node and the submission banner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/framework/IAdHandle.h"
#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/caching/MemoryCacheManager.h"
#include "assets/caching/TextureManager.h"
#include "assets/services/BaseMediator.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "framework/command/ExecuteActionCommand.h"
#include "games/keno/records/KenoLiveDrawVO.h"
#include "lobby/modals/ContestModalController.h"
#include "path/data/CachedImageVO.h"
#include "path/engine/NullCheckPathServiceProvider.h"
#include "path/engine/PathController.h"
#include "path/engine/PathDataVO.h"
#include "path/load/AppLobbyTileLoadPathServiceProvider.h"
#include "path/nodes/PathGameScreenLink.h"
#include "path/nodes/PathNodeLottoCard.h"
#include "path/nodes/PathNodeProviderLottoCard.h"
#include "path/nodes/tests/TilePathTestSupport.h"
#include "rewards/banners/ViewNotificationController.h"
#include "rewards/banners/ViewNotificationInitData.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/ViewLottoLoaderContent.h"
#include "shell/screens/ViewLottoLoaderController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using namespace TilePathTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::Cards::ViewLottoCardsInitData;
using Vexlo::Lotto::Data::PathDataVO;
using Vexlo::Lotto::Data::UserSelection;
using Vexlo::Lotto::Path::ExitReason;
using Vexlo::Lotto::Path::LottoCardScreenLink;
using Vexlo::Lotto::Path::PathController;
using Vexlo::Lotto::Path::PathGameScreens;

constexpr char LOAD_TILE[] = "/api/2.0/lotto/load-tile";
constexpr char PLAY_TILE[] = "/api/2.0/lotto/play-tile";

// Builds the reply that brings a lotto card. extra is pasted in at the top level and gameExtra
// inside gameData, each after an existing member, so a text that is not empty has to begin with a
// comma. The two gameplay counts, 3 and 9, come back as the Sequence numbers in the tracking
// entries.
std::string LottoAnswer(const std::string& extra = "", const std::string& gameExtra = "") {
    return R"({"errorCode": 0, "status": "active", "type": "lottoCard", "lpTrackingName": "Lucky Lines",
        "gameplayCount": 3, "totalGameplayCount": 9, "loadDate": "06/15/2020 13:00:00",
        "userUpgradeData": {"upgradeType": "", "tokens": 0}, "postRollAds": ["post_1"])" +
           extra + R"(, "gameData": {"gameId": 44, "name": "Lucky Lines", "numbersToPick": 5,
        "numbersToPickFrom": 30, "logoImagePath": "{server}media/a/logo.png")" +
           gameExtra + "}}";
}

// Gives {"errorCode": 0, "status": "played"} for "played". extra follows the status directly and
// needs its own leading comma.
std::string PlayAnswer(const std::string& status, const std::string& extra = "") {
    return R"({"errorCode": 0, "status": ")" + status + "\"" + extra + "}";
}

// Puts recording doubles in place of the card screen, the submission notice and the lobby command.
// The path engine and the requests to the server stay in use, so a test steers a path through
// scripted answers and the card's events.
class TilePathTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->Init();
        InitCacheGroups({"CG_Contests", "CG_LottoCards"});
        SignIn();
        RecordTracking(timeline);
        // The hooks below are static and may be called after this object is gone. They capture
        // copies of the shared pointers, not the fixture, so what they write to still exists.
        auto tl = timeline;
        auto cards = m_Cards;
        LottoCardScreenLink::CreateScreen =
            [tl, cards](const std::shared_ptr<ViewLottoCardsInitData>& initData, const std::string& layout) {
                // A test card stands in for the game's screen. It is noted with its layout and
                // also kept in the list, which is how Card() finds it.
                auto card = Make<TestLottoCard>(initData, layout);
                tl->Add("card:" + layout);
                cards->push_back(card);
                return std::static_pointer_cast<Vexlo::Lotto::Path::ViewPathGameController>(card);
            };
        LottoCardScreenLink::OnSubmit = [](Vexlo::Lotto::Path::ViewPathGameController& screen) {
            auto* card = dynamic_cast<TestLottoCard*>(&screen);
            // Hands out the address of the card's own event, which is valid as long as the card
            // lives. A screen of another type gives null.
            return card ? &card->OnSubmit : nullptr;
        };
        PathGameScreens::SubmissionNotification = [tl](const std::string& message, float delay) {
            // to_string writes 1.0 as "1.000000", and the first three characters make it "1.0", so
            // the entry reads "notice:Submitting...:1.0".
            tl->Add("notice:" + message + ":" + std::to_string(delay).substr(0, 3));
            return nullptr;
        };
        // The text is put together when the factory is called but noted when the command runs, so
        // a lobby command that was made and not executed leaves no trace. The ids {12} with 0 give
        // "lobby:12,:0", and an empty list gives "lobby::0".
        AppContent::SetAppLobbyCommandFactory([tl](const std::vector<int32_t>& ids, int32_t completeOn) {
            std::string entry = "lobby:";
            for (auto id : ids)
                entry += std::to_string(id) + ",";
            entry += ":" + std::to_string(completeOn);
            return std::shared_ptr<Tarsil::Command::ICommand>(
                Make<Tarsil::Command::ExecuteActionCommand>([tl, entry] { tl->Add(entry); }));
        });
    }

    void TearDown() override {
        // The static hook shares this list, so the cards would otherwise live on with the hook.
        // They are let go before the base class takes down the environment they were made in.
        m_Cards->clear();
        ScreenTest::TearDown();
    }

    // Frames of 1/60 s until the predicate holds, waiting briefly for the sockets between them.
    void Drive(const std::function<bool()>& predicate, double wallLimit = 10.0) {
        DriveFrames(predicate, wallLimit);
    }

    // Starts the tile path and notes its end.
    void Start(const std::shared_ptr<PathDataVO>& path) {
        // Tells the context to start the path, then listens to the controller that call leaves as
        // the current one. A failed assertion here returns from this helper, not from the test
        // that called it.
        AppContent::Instance()->StartTilePath(path);
        auto controller = AppContent::Instance()->CurrentPathController();
        ASSERT_NE(controller, nullptr);
        Listen(controller);
    }
    // Separate from Start for controllers the context did not hand to Start, such as the one a
    // restart makes or one built by the test itself.
    void Listen(const std::shared_ptr<PathController>& controller) { RecordPathEnd(controller, timeline); }
    // Needed between cases in a loop: with the old card still in the list, WaitForCard would be
    // satisfied by it before the new path has made one.
    void ForgetCards() { m_Cards->clear(); }
    bool Ended() const { return timeline->IndexOf("exit:") >= 0 || timeline->IndexOf("complete") >= 0; }
    // The newest card, or null as long as no path has made one.
    std::shared_ptr<TestLottoCard> Card() const { return m_Cards->empty() ? nullptr : m_Cards->back(); }
    // The card's layout has arrived.
    void WaitForCard() {
        // Disposal ends the wait as well, so a card that is thrown away while loading fails the
        // assertion below at once and not at the time limit.
        Drive([&] {
            return Card() && (Card()->IsDisposed() || Card()->GetContent<Engine::Component>() != nullptr);
        });
        ASSERT_TRUE(Card() && !Card()->IsDisposed());
    }
    // The values return in later checks: 12 in the requests and the lobby entry, and "Power Prize"
    // as POWER_PRIZE in the completion tracking. The orientation picks the card's layout.
    static std::shared_ptr<PathDataVO> Tile(const char* orientation = "portrait", bool giftPack = false) {
        return Make<PathDataVO>(12, std::string("Power Prize"), std::nullopt, std::string(orientation),
                                giftPack);
    }

    std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>();

private:
    std::shared_ptr<std::vector<std::shared_ptr<TestLottoCard>>> m_Cards =
        std::make_shared<std::vector<std::shared_ptr<TestLottoCard>>>();
};

// The first load brings a card and the second answers "completed", which ends the path with
// PathComplete. That differs from a finished tile: no "complete" entry, no stored completion, and
// no tile id for the lobby.
TEST_F(TilePathTest, ALottoTilePlaysThroughTheServerAndItsCompletedLoadReturnsToTheLobby) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(LottoAnswer()));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "completed"})"));
    server->Http().ScriptNext(PLAY_TILE, Answer::Json(PlayAnswer("played")));
    // The token bonus holds the node's flow, so that the next load is seen going out before it ends.
    auto held = std::make_shared<std::shared_ptr<HeldCommand>>();
    auto tl = timeline;
    PathGameScreens::TokenBonusCommand = [tl, held](const auto&, const std::string&) {
        *held = Make<HeldCommand>(tl, "token-bonus");
        return std::static_pointer_cast<Tarsil::Command::ICommand>(*held);
    };
    auto app = AppContent::Instance();
    app->MemoryCacheManager()->AddTextureToMemory("CG_LottoCards", "old", Make<Engine::Texture2D>(1, 1));

    Start(Tile("portrait"));
    WaitForCard();
    const auto loads = server->Http().ReceivedOn(LOAD_TILE);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].method, "GET");
    // The list is compared in order and in full, so an added, dropped or moved parameter fails
    // here.
    EXPECT_EQ(loads[0].QueryKeys(),
              (std::vector<std::string>{"cb", "gmt", "emh", "device", "id", "requestId"}));
    EXPECT_EQ(loads[0].Query("device"), "android");
    EXPECT_EQ(loads[0].Query("id"), "12");
    EXPECT_EQ(Card()->Layout, LottoCardScreenLink::LAYOUT_PORTRAIT);
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
    // The catch-all event carries totalGameplayCount, 9, and the event named after the game
    // carries gameplayCount, 3. Both come from LottoAnswer.
    EXPECT_EQ(timeline->Starting("track:"),
              (std::vector<std::string>{"track:mkt:Gameplay_CatchAll_Start Sequence=9",
                                        "track:mkt:Gameplay_Lucky Lines_Start Sequence=3"}));

    Card()->Submit({1, 2, 3, 4, 5});
    Drive([&] { return timeline->Has("token-bonus"); });
    EXPECT_TRUE(timeline->Has("notice:Submitting...:1.0"))
        << ::testing::PrintToString(timeline->Starting("notice"));
    const auto plays = server->Http().ReceivedOn(PLAY_TILE);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].Query("tileId"), "12");
    EXPECT_EQ(plays[0].Query("gameId"), "44");
    EXPECT_EQ(plays[0].Query("loadDate"), "06%2F15%2F2020%2013%3A00%3A00");
    // The picks are looked for in the raw query, where %2C is an encoded comma: 1,2,3,4,5.
    EXPECT_NE(plays[0].queryString.find("lottoCardPicks=1%2C2%2C3%2C4%2C5"), std::string::npos)
        << plays[0].queryString;
    const auto tracked = timeline->Starting("track:");
    // The two start events are still in the list, so the submit event and the completion event
    // make four and sit at indexes 2 and 3.
    ASSERT_EQ(tracked.size(), 4u);
    EXPECT_EQ(tracked[2], "track:mkt:Gameplay_Lucky Lines_Submit_success Sequence=3");
    EXPECT_EQ(tracked[3], "track:mkt:CATCHALL_LOTTOCARDCOMPLETE");

    // The next load went out while the node's flow still runs; "completed" ends the path.
    Drive([&] { return Ended(); });
    EXPECT_EQ(server->Http().ReceivedOn(LOAD_TILE).size(), 2u);
    EXPECT_TRUE(timeline->Has("exit:" + std::to_string(static_cast<int>(ExitReason::PathComplete))));
    EXPECT_FALSE(timeline->Has("complete"));
    EXPECT_EQ(timeline->IndexOf("track:mkt:TILE_COMPLETED_"), -1);
    EXPECT_TRUE(app->DumpTilePathCompletions().empty());
    // The texture was put in before the path began, so its absence shows that the path emptied the
    // card's cache group.
    EXPECT_FALSE(app->MemoryCacheManager()->IsTextureInMemory("CG_LottoCards", "old"));
    EXPECT_TRUE(timeline->Has("lobby::0"));

    ASSERT_TRUE(*held);
    (*held)->Finish();
    // With the bonus finished the node's flow can run out, and the controller must then hold no
    // node.
    Drive([&] { return !app->CurrentPathController() || !app->CurrentPathController()->QueuedNodeCount(); });
    EXPECT_EQ(app->CurrentPathController()->QueuedNodeCount(), 0u);
}

// A play answered with tileFinished ends the path by itself, so no second load is queued. The
// bonus of 250 tokens, marked as doubled, has to be found with the completion, and the lobby is
// given the tile's id.
TEST_F(TilePathTest, ATileFinishedReplyStoresTheBonusFirstAndTheGameOverCompletesThePath) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(LottoAnswer()));
    server->Http().ScriptNext(
        PLAY_TILE,
        Answer::Json(PlayAnswer("tileFinished", R"(, "completionTokens": 250, "doubleTokens": true)")));
    auto app = AppContent::Instance();
    auto tl = timeline;
    auto gameOver = std::make_shared<TestGameOver>();
    gameOver->choice = UserSelection::Continue;
    // Starts as true so that the false expected below can only have come from the game-over hook.
    bool showContinue = true;
    PathGameScreens::LottoGameOverScreen = [&, tl, gameOver](const std::string&, const auto& selection,
                                                             bool cont, const std::string& layout) {
        tl->Add("gameover:" + layout);
        showContinue = cont;
        gameOver->selection = selection;
        return std::static_pointer_cast<Vexlo::Lotto::Path::IPathScreen>(gameOver);
    };

    Start(Tile("landscape"));
    WaitForCard();
    EXPECT_EQ(Card()->Layout, LottoCardScreenLink::LAYOUT);
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
    // Turned away from the tile's landscape on purpose: the check at the end then shows that the
    // path sets the orientation again and does not merely leave it alone.
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    Card()->Submit({1, 2, 3, 4, 5});
    Drive([&] { return Ended(); });

    EXPECT_TRUE(timeline->Has(std::string("gameover:") + LottoCardScreenLink::GAME_OVER_LAYOUT));
    EXPECT_FALSE(showContinue);
    EXPECT_TRUE(timeline->Has("complete"));
    EXPECT_TRUE(timeline->Has("track:mkt:TILE_COMPLETED_POWER_PRIZE"));
    EXPECT_TRUE(timeline->Has("lobby:12,:0"));
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
    auto completions = app->DumpTilePathCompletions();
    ASSERT_EQ(completions.size(), 1u);
    ASSERT_EQ(completions[0]->CompletionBonuses().size(), 1u);
    EXPECT_EQ(completions[0]->CompletionBonuses()[0]->Value(), 250u);
    EXPECT_TRUE(completions[0]->CompletionBonuses()[0]->DoubleValue());
    // Dumping also empties the list, so the one completion is handed out a single time.
    EXPECT_TRUE(app->DumpTilePathCompletions().empty());
}

// Runs load replies that lead to no card, one path after another. The exit reason depends on the
// status and on whether the reply can be read, while the contest modal needs both the status
// invalidTime and an image.
TEST_F(TilePathTest, TheLoadsEndStatusesEndThePathAsTheirTableSays) {
    struct Case {
        const char* name;
        std::string answer;
        ExitReason reason;
        bool contestModal;
        const char* logLine;
        bool cardShown;
    };
    // Pasted in before the closing brace, hence the leading comma.
    const std::string image = R"(, "errorImagePath": "{server}media/banners/banner.jpg")";
    const Case cases[] = {
        {"expired with an image", R"({"errorCode": 0, "status": "expiredTile")" + image + "}",
         ExitReason::PathExpired, false, nullptr, false},
        {"invalid time with an image", R"({"errorCode": 0, "status": "invalidTime")" + image + "}",
         ExitReason::InvalidTime, true, nullptr, false},
        {"invalid time without an image", R"({"errorCode": 0, "status": "invalidTime"})",
         ExitReason::InvalidTime, false, nullptr, false},
        {"unknown type", R"({"errorCode": 0, "status": "active", "type": "foo", "gameData": {}})",
         ExitReason::EndPath, false, "Unsupported GameData type. type='foo'", false},
        {"error code", R"({"errorCode": 104, "status": "active"})", ExitReason::ExitError, false,
         "Start tile path has failed", false},
        {"missing game data", R"({"errorCode": 0, "status": "active", "type": "lottoCard"})",
         ExitReason::ExitError, false, "Start tile path has failed", false},
        {"six-digit colour", LottoAnswer("", R"(, "loaderBackgroundColor": "0xFF0000")"),
         ExitReason::ExitError, false, "Start tile path has failed", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        timeline->entries.clear();
        // Three cases expect the same log line, so a line left from the case before would hide a
        // missing one.
        Engine::Log::Clear();
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(c.answer));
        Start(Tile());
        // Waits for the lobby and not just for the exit, since the lobby entry comes with the
        // context's own handling of the end. The exit is then checked from the timeline.
        Drive([&] { return timeline->IndexOf("lobby:") >= 0; });
        EXPECT_TRUE(timeline->Has("exit:" + std::to_string(static_cast<int>(c.reason))));
        auto modal =
            std::dynamic_pointer_cast<Vexlo::Lotto::UI::ContestModalController>(Active("UGUI MODAL"));
        EXPECT_EQ(modal != nullptr, c.contestModal);
        if (c.contestModal) {
            // The texture is looked up by its full address, with the server's base URL where the
            // reply had "{server}".
            auto record = AppContent::Instance()->TextureManager()->GetTexture(server->BaseURL() +
                                                                               "media/banners/banner.jpg");
            EXPECT_FALSE(record->IsDefaultImage()) << "fetched before the modal";
            EXPECT_EQ(record->CacheGroup(), "CG_Contests");
            // A modal left open would still be the active one in the next case and spoil its
            // check.
            modal->ClearSelf();
            Drive([&] { return !Active("UGUI MODAL"); });
        }
        if (c.logLine) {
            EXPECT_TRUE(Engine::Log::Contains(c.logLine));
        }
        EXPECT_EQ(Card() != nullptr, c.cardShown);
    }
}

TEST_F(TilePathTest, TheGamesLoaderWearsTheGamesColours) {
    server->Http().ScriptNext(LOAD_TILE,
                              Answer::Json(LottoAnswer("", R"(, "loaderBackgroundColor": "0xFF0000FF")")));
    // The game's logo is held back, so that its loader stays up to be looked at.
    server->Http().ScriptNext("/media/a/logo.png", Answer::Json("{}").Stall());
    Engine::Log::Clear();
    Start(Tile());
    std::shared_ptr<Vexlo::Lotto::UI::ViewLottoLoaderController> loader;
    Drive([&] {
        // The loader is kept from the first pass that finds one, so the checks below look at the
        // same object even if the context drops it later.
        if (!loader) loader = AppContent::Instance()->ViewLottoLoader();
        return loader && loader->Content();
    });
    ASSERT_TRUE(loader);
    // 0xFF0000FF is read as red, green, blue and alpha: FF is 255 of 255, so red and alpha become
    // 1 and the others 0. The eight digits are needed; the six of 0xFF0000 are refused in the
    // table of load endings.
    EXPECT_EQ(loader->Content()->Background->color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(Engine::Log::Contains("ShowLoaderCommand"));
    server->Http().ReleaseStalled();
    WaitForCard();
    // The test has seen what it needs, so the card leaves by its menu event and the path is not
    // left running at teardown.
    Card()->OnPathGameExitToMainMenu.Invoke(nullptr);
    Drive([&] { return Ended(); });
}

TEST_F(TilePathTest, ACardAnsweredWithTheAcceptedCode310Plays) {
    // The first 15 characters are {"errorCode": 0 and are replaced up to the digit, so the comma
    // and the rest of the reply stay as they were. Rewording the start of LottoAnswer would break
    // this count.
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(LottoAnswer().replace(0, 15, R"({"errorCode": 310)")));
    Start(Tile());
    WaitForCard();
    EXPECT_FALSE(Ended());
    Card()->OnPathGameExitToMainMenu.Invoke(nullptr);
    Drive([&] { return Ended(); });
    EXPECT_TRUE(timeline->Has("exit:" + std::to_string(static_cast<int>(ExitReason::NodeRequestedExit))));
}

// loopFinished offers a continue, and the player's choice decides the rest. Back and no choice
// leave by NodeRequestedExit after one load; Continue asks for a second load, whose "completed"
// ends the path with PathComplete.
TEST_F(TilePathTest, ALoopCompleteLeftWithoutAChoiceLeavesTheNodeInsteadOfStalling) {
    struct Case {
        UserSelection choice;
        ExitReason reason;
        size_t loads;
    };
    const Case cases[] = {{UserSelection::Unspecified, ExitReason::NodeRequestedExit, 1},
                          {UserSelection::Back, ExitReason::NodeRequestedExit, 1},
                          {UserSelection::Continue, ExitReason::PathComplete, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.choice));
        timeline->entries.clear();
        ForgetCards();
        // The number of loads is checked per case, so requests from the case before must not be
        // counted.
        server->Http().ClearReceived();
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(LottoAnswer()));
        // Queued for Continue alone. In the other cases nobody would fetch it, and it would answer
        // the first load of the case that follows.
        if (c.loads == 2)
            server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "completed"})"));
        server->Http().ScriptNext(PLAY_TILE, Answer::Json(PlayAnswer("loopFinished")));
        auto gameOver = std::make_shared<TestGameOver>();
        gameOver->choice = c.choice;
        bool offered = false;
        PathGameScreens::LottoGameOverScreen = [&, gameOver](const std::string&, const auto& selection,
                                                             bool cont, const std::string&) {
            offered = cont;
            gameOver->selection = selection;
            return std::static_pointer_cast<Vexlo::Lotto::Path::IPathScreen>(gameOver);
        };
        Start(Tile());
        WaitForCard();
        Card()->Submit({1, 2, 3, 4, 5});
        Drive([&] { return Ended(); });
        EXPECT_TRUE(offered);
        EXPECT_TRUE(timeline->Has("exit:" + std::to_string(static_cast<int>(c.reason))));
        EXPECT_EQ(server->Http().ReceivedOn(LOAD_TILE).size(), c.loads);
        // The tile is portrait. Leaving turns the screen back to landscape, while a continue keeps
        // it in portrait for the next step.
        EXPECT_EQ(Engine::Screen::orientation(), c.choice == UserSelection::Continue
                                                     ? Engine::ScreenOrientation::Portrait
                                                     : Engine::ScreenOrientation::LandscapeLeft);
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
        // Whatever the choice, the node is handed back and the controller holds nothing.
        Drive([&] { return AppContent::Instance()->CurrentPathController()->QueuedNodeCount() == 0; });
    }
}

// Three loads are expected: the card, the "completed" that triggers the restart, and the
// "completed" the restart meets. A fourth answer is queued as a spare, so an unwanted further
// restart would be answered and show up in the count.
TEST_F(TilePathTest, AGiftPackLoopsButARestartThatEndsBeforeAnyNodeGoesToTheLobby) {
    // The first run plays a card and ends "completed"; the restart ends "completed" at once.
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(LottoAnswer()));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "completed"})"));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "completed"})"));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "completed"})"));
    server->Http().ScriptNext(PLAY_TILE, Answer::Json(PlayAnswer("played")));
    auto path = Tile("portrait", true);
    path->SetGameId(7);
    Start(path);
    WaitForCard();
    // Held as a shared pointer, so the old controller stays alive and a new one cannot reuse its
    // address, which would make the comparison below miss the change.
    auto first = AppContent::Instance()->CurrentPathController();
    Card()->Submit({1, 2, 3, 4, 5});
    Drive([&] { return AppContent::Instance()->CurrentPathController() != first; });
    EXPECT_EQ(path->GameId, 0) << "started again at its landing page";
    EXPECT_EQ(timeline->IndexOf("lobby:"), -1);
    // Start attached the recorder to the first controller; the one made by the restart needs its
    // own.
    Listen(AppContent::Instance()->CurrentPathController());
    Drive([&] { return timeline->IndexOf("lobby:") >= 0; });
    EXPECT_EQ(server->Http().ReceivedOn(LOAD_TILE).size(), 3u) << "no further restart";
    Advance(1.0);
    EXPECT_EQ(server->Http().ReceivedOn(LOAD_TILE).size(), 3u);
}

TEST_F(TilePathTest, TheContextNoLongerListensToAPathItReplaced) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(LottoAnswer()));
    Start(Tile());
    WaitForCard();
    auto old = AppContent::Instance()->CurrentPathController();
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "expiredTile"})"));
    // Started directly, without Start, so the second path's end is not recorded. It expires
    // without a card, which leaves the first path's card as the newest one for Card() to return.
    AppContent::Instance()->StartTilePath(Tile());
    Drive([&] { return timeline->IndexOf("lobby:") >= 0; });
    timeline->entries.clear();
    // The old path's card leaves: its controller ends, and the context does nothing about it.
    Card()->OnPathGameExitToMainMenu.Invoke(nullptr);
    // Waiting for the old controller's end makes the check below meaningful: without it, a missing
    // lobby entry could just mean that nothing had happened yet.
    Drive([&] { return old->HasEnded(); });
    Advance(0.5);
    EXPECT_EQ(timeline->IndexOf("lobby:"), -1);
}

TEST_F(TilePathTest, ShowAppLobbyShowsTheLobbyBehindTheLoader) {
    AppContent::Instance()->ShowAppLobby();
    Drive([&] {
        return timeline->IndexOf("lobby:") >= 0 && !AppContent::Instance()->IsViewLottoLoaderShown();
    });
    // The lobby is asked for with no ids and a second value of 1, where the path endings above
    // give 0.
    EXPECT_TRUE(timeline->Has("lobby::1"));
    const auto& requests = AppContent::Instance()->LoaderRequests();
    // Guards the index below: size() is unsigned, so with one request size() - 2 would wrap round
    // to a huge number. The list may hold earlier requests, so the last two are compared.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2], AppContent::LoaderRequest::Show);
    EXPECT_EQ(requests.back(), AppContent::LoaderRequest::Hide);
}

}  // namespace

namespace {

// Listens on a mediator and keeps what it receives: the message names in order, and the latest
// live-draw record.
class LiveDrawListener : public Vexlo::Lotto::Mediator::IMediatorClient {
public:
    Vexlo::Lotto::Mediator::MediatorPriority Priority() const override {
        return Vexlo::Lotto::Mediator::MediatorPriority::View;
    }
    bool SendMessage(Vexlo::Lotto::Mediator::IMediator&, const std::string&,
                     const Vexlo::Lotto::Mediator::MessageData&) override {
        return false;
    }
    bool ReceiveMessage(const std::string& message,
                        const Vexlo::Lotto::Mediator::MessageData& data) override {
        messages.push_back(message);
        // Given a pointer, any_cast answers null for another type instead of throwing, so other
        // messages leave draw untouched. The type has to match exactly, including the shared_ptr
        // around the record.
        if (auto* record = std::any_cast<std::shared_ptr<Vexlo::Lotto::Data::KenoLiveDrawVO>>(&data))
            draw = *record;
        return true;
    }
    std::vector<std::string> messages;
    std::shared_ptr<Vexlo::Lotto::Data::KenoLiveDrawVO> draw;
};

TEST_F(TilePathTest, APreviousLiveDrawLinkSendsItsReplayRecordToTheKenoPathBus) {
    auto listener = std::make_shared<LiveDrawListener>();
    AppContent::Instance()->KenoPathMediator()->Register(listener);
    const auto date = Tarsil::System::DateTime(2020, 6, 15, 13, 0, 0, Tarsil::System::DateTimeKind::Utc);
    AppContent::Instance()->ShowKenoPreviousLiveDraw(date);
    // Compares the full list, so a second message on the bus would fail the test as well.
    EXPECT_EQ(listener->messages, std::vector<std::string>{"SHOW_KENO_LIVE_DRAW_VIEW"});
    ASSERT_NE(listener->draw, nullptr);
    EXPECT_EQ(listener->draw->DrawingDate, date);
    EXPECT_FALSE(listener->draw->IsLiveDraw);
    EXPECT_FALSE(listener->draw->IsCash) << "no keno clock: no cash time";
    // Takes the listener off the app's bus before the test lets go of it.
    AppContent::Instance()->KenoPathMediator()->Unregister(listener.get());
}

}  // namespace

namespace {

// Each status leaves by NodeRequestedExit, but not before its dialog or interrupter has been
// closed. The submission is not tracked as a success, yet the card's completion event is, unlike
// for a play that failed.
TEST_F(TilePathTest, TheStatusesThatLeaveTheNodeShowTheirScreenThenExitThePath) {
    struct Case {
        const char* status;
        const char* dialogLayout;  // the generic dialog shown, none for the interrupter
        bool pressAction;          // closed by its action button, else by its close button
        bool successTracked;
    };
    const Case cases[] = {
        {"staleGame", "GenericErrorPortrait_TProc.prefab", true, false},
        {"invalidGame", "GenericError_TProc.prefab", false, false},
        {"invalidTime", nullptr, false, false},
        {"somethingNew", "GenericError_TProc.prefab", false, false},
    };
    auto tl = timeline;
    auto interrupter = std::make_shared<std::shared_ptr<HeldCommand>>();
    // Set once for the whole table, as one row alone reaches it: the one with a null dialogLayout.
    PathGameScreens::InterrupterMessageCommand = [tl, interrupter] {
        *interrupter = Make<HeldCommand>(tl, "interrupter");
        return std::static_pointer_cast<Tarsil::Command::ICommand>(*interrupter);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        timeline->entries.clear();
        ForgetCards();
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(LottoAnswer()));
        server->Http().ScriptNext(PLAY_TILE, Answer::Json(PlayAnswer(c.status)));
        Start(Tile());
        WaitForCard();
        Card()->Submit({1, 2, 3, 4, 5});
        if (c.dialogLayout) {
            std::shared_ptr<Vexlo::Lotto::UI::GenericErrorController> dialog;
            Drive([&] {
                // Cast anew on each pass, because the dialog may be active some frames before its
                // content has loaded, and the tap below needs the content's buttons.
                dialog =
                    std::dynamic_pointer_cast<Vexlo::Lotto::UI::GenericErrorController>(Active("UGUI ERROR"));
                return dialog && dialog->Content();
            });
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->ContentPrefabID(), c.dialogLayout);
            // A full second goes by with the dialog open, enough frames for a path that did not
            // wait to show its exit.
            Advance(1.0);
            EXPECT_FALSE(Ended()) << "the path waits for the dialog";
            Tap(c.pressAction ? dialog->Content()->ActionButtonOne : dialog->Content()->CloseButton);
        } else {
            Drive([&] { return timeline->Has("interrupter"); });
            EXPECT_FALSE(Ended());
            (*interrupter)->Finish();
        }
        Drive([&] { return Ended(); });
        EXPECT_TRUE(timeline->Has("exit:" + std::to_string(static_cast<int>(ExitReason::NodeRequestedExit))));
        EXPECT_EQ(timeline->IndexOf("track:mkt:Gameplay_Lucky Lines_Submit_success"), -1);
        EXPECT_TRUE(timeline->Has("track:mkt:CATCHALL_LOTTOCARDCOMPLETE"));
        EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait)
            << "the shared exits leave the orientation as it is";
        // The dialog may still be leaving when the path has ended. The next case would find it on
        // the same layer and take it for its own.
        Drive([&] { return !Active("UGUI ERROR"); });
    }
}

// An errorCode of 104 fails the play although the HTTP request itself succeeds. The fail event
// carries the game's count of 3, the completion event is left out, and the lobby comes up without
// a finished tile.
TEST_F(TilePathTest, AFailedPlayTracksTheFailureAndEndsThePathThroughTheErrorExit) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(LottoAnswer()));
    server->Http().ScriptNext(PLAY_TILE, Answer::Json(R"({"errorCode": 104, "errorDescription": "No"})"));
    Start(Tile());
    WaitForCard();
    Card()->Submit({1, 2, 3, 4, 5});
    Drive([&] { return Ended(); });
    EXPECT_TRUE(timeline->Has("exit:" + std::to_string(static_cast<int>(ExitReason::ExitError))));
    EXPECT_TRUE(timeline->Has("track:mkt:Gameplay_Lucky Lines_Submit_fail Sequence=3"));
    EXPECT_FALSE(timeline->Has("track:mkt:CATCHALL_LOTTOCARDCOMPLETE"));
    EXPECT_TRUE(timeline->Has("lobby::0"));
}

}  // namespace

namespace {

// Makes lotto card nodes through the app's provider and keeps the last one for the test to read.
class RecordingLottoProvider : public Vexlo::Lotto::Path::IPathNodeProvider {
public:
    std::shared_ptr<Vexlo::Lotto::Path::IPathNode> Create(
        const std::shared_ptr<Vexlo::Lotto::Path::IPathController>& controller,
        const std::shared_ptr<PathDataVO>& pathData,
        const std::shared_ptr<Vexlo::Lotto::Data::INodeData>& nodeData) override {
        auto node = m_Inner.Create(controller, pathData, nodeData);
        last = std::dynamic_pointer_cast<Vexlo::Lotto::Path::PathNodeLottoCard>(node);
        return node;
    }
    // Weak, so the provider does not lengthen the node's life. It is empty before the first
    // Create, after the node is gone, and when the node made was not a lotto card.
    std::weak_ptr<Vexlo::Lotto::Path::PathNodeLottoCard> last;

private:
    Vexlo::Lotto::Path::PathNodeProviderLottoCard m_Inner;
};

TEST_F(TilePathTest, AdsAreResolvedPerNodeAndOnlyTheFirstPostRollAdIsPreloaded) {
    using Tarsil::Ads::Handle::AdHandleState;
    // LottoAnswer already has a postRollAds member, so this reply holds the key twice. The two
    // handles expected below show that the later list is the one that counts.
    server->Http().ScriptNext(
        LOAD_TILE,
        Answer::Json(LottoAnswer(R"(, "preRollAds": ["pre_1"], "postRollAds": ["post_1", "post_2"])")));
    auto provider = std::make_shared<RecordingLottoProvider>();
    auto table = std::make_shared<Vexlo::Lotto::Path::PathNodeProviderLookup>();
    (*table)["lottoCard"] = provider;
    auto path = Tile();
    // Built by hand because the test needs its own provider table. The card still comes through
    // the fixture's static hook, so WaitForCard works as usual.
    auto controller =
        Make<PathController>(path, std::make_shared<Vexlo::Lotto::Path::NullCheckPathServiceProvider>(),
                             std::make_shared<Vexlo::Lotto::Path::AppLobbyTileLoadPathServiceProvider>(path),
                             nullptr, table, Vexlo::Lotto::Data::PathControllerTrackingEventVO());
    Listen(controller);
    controller->StartPath();
    WaitForCard();
    // lock() gives a strong pointer that keeps the node readable while the path runs; it is let go
    // after the path has ended.
    auto node = provider->last.lock();
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->PreRollAdHandles().size(), 1u);
    ASSERT_EQ(node->PostRollAdHandles().size(), 2u);
    // A handle in the Error state has been asked to load, and one that is Idle has not. The states
    // therefore tell the preloaded ads from the one still waiting.
    EXPECT_EQ(node->PreRollAdHandles()[0]->CurrentState(), AdHandleState::Error) << "shown behind the loader";
    EXPECT_EQ(node->PostRollAdHandles()[0]->CurrentState(), AdHandleState::Error) << "preloaded at the start";
    EXPECT_EQ(node->PostRollAdHandles()[1]->CurrentState(), AdHandleState::Idle) << "loaded only when shown";
    for (const char* name : {"pre_1", "post_1", "post_2"})
        EXPECT_TRUE(Engine::Log::Contains(std::string("Get Ad Handle: ") + name)) << name;
    Card()->OnPathGameExitToMainMenu.Invoke(nullptr);
    Drive([&] { return Ended(); });
    node.reset();
}

// The default notice is the notification banner, handed back so that its node can keep it.
TEST_F(TilePathTest, TheSubmissionNoticeGivesTheBannerItShowed) {
    // Calls the function itself and not the PathGameScreens hook, which SetUp has replaced with
    // one that returns null.
    auto shown = Vexlo::Lotto::Path::PathGameScreenLink::ShowSubmissionNotification("Submitting...", 1.0f);
    auto banner = std::dynamic_pointer_cast<Vexlo::Lotto::Notification::ViewNotificationController>(shown);
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->InitData()->Message, "Submitting...");
    // Gives the banner a couple of frames to become the active view of its layer.
    Frames(2);
    EXPECT_EQ(Active("UGUI UPPER PROMPT"), shown);
    Advance(4.0);
    // The test's own pointer keeps the object alive, so it can still be asked whether it was
    // disposed.
    EXPECT_TRUE(banner->IsDisposed()) << "its group lets it go after the auto-hide";
}

}  // namespace
