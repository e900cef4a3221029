/*
 * Tests how a tile path turns a loaded game type into a playable node, and how the init data and
 * screens behind those nodes behave. The provider tests look a key up in the app context's table,
 * create a node from a data record, and inspect its cache record, tracking names and init data;
 * one test instead runs whole paths against scripted server loads. The screen tests build lotto
 * card screens directly and check held messages and link opening. The table, asset manager, log
 * and cheat toggle are reached through shared access points, so tests set, clear or restore that
 * state around their checks, and created nodes and screens are disposed explicitly.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "assets/management/AssetManager.h"
#include "assets/management/LibraryVO.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture2D.h"
#include "games/powerball/ViewPowerBallInitData.h"
#include "lobby/records/GiftPackLobbyDataVO.h"
#include "path/data/BingoCardGameDataVO.h"
#include "path/data/DorovedarOredCardGameDataVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/LottoCardGameDataVO.h"
#include "path/data/MessageDataVO.h"
#include "path/data/PathElementDataVO.h"
#include "path/data/PowerBallGameDataVO.h"
#include "path/data/ScratchCardGameDataVO.h"
#include "path/data/TicTacToeCardGameDataVO.h"
#include "path/engine/NullCheckPathServiceProvider.h"
#include "path/engine/PathController.h"
#include "path/engine/PathNodeAbstractGame.h"
#include "path/engine/PathNodePlaceHolder.h"
#include "path/load/AppLobbyTileLoadPathServiceProvider.h"
#include "path/load/ViewPathGameInitData.h"
#include "path/nodes/PathNodeAbstractInstantWinGame.h"
#include "path/nodes/PathNodeGameWaits.h"
#include "path/nodes/PathNodeLottoCard.h"
#include "path/nodes/PathNodeMegaMultiplierCard.h"
#include "path/nodes/PathNodePowerBallCard.h"
#include "path/nodes/PathNodePowerNumberSelector.h"
#include "path/nodes/PathNodeScratchCard.h"
#include "path/nodes/tests/TilePathTestSupport.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/appmenu/AppMenuItemVO.h"

namespace {

using namespace TilePathTesting;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::Data::INodeData;
using Vexlo::Lotto::Data::PathDataVO;
using Vexlo::Lotto::Data::PrizeType;
using Vexlo::Lotto::Path::ExitReason;
using Vexlo::Lotto::Path::IPathNode;
using Vexlo::Lotto::Path::PathController;
using Vexlo::Lotto::Path::PathControllerEventArgs;
using Vexlo::Lotto::Path::PathNodeGameWaits;
using Vexlo::Lotto::Path::PathNodeLottoCard;
using Vexlo::Lotto::Path::ViewPathGameInitData;
namespace AL = Vexlo::Lotto::AppLobby;

// Adds tile building and full path runs to the game server fixture. Tests that only need a node
// skip the controller and call Create on the table entry.
class NodeProvidersTest : public Vexlo::Testing::GameServerFixture {
protected:
    // Each call builds a new tile, so a test that compares or shares the tile must keep the
    // returned pointer.
    std::shared_ptr<PathDataVO> Tile() {
        return Make<PathDataVO>(12, std::string("T"), std::nullopt, std::string("portrait"), false);
    }
    // Runs a tile path on the app context's table against one scripted load and returns the exit.
    std::optional<ExitReason> RunPath(const std::string& answer) {
        // The answer has to be queued before StartPath, since the load request is made while the
        // path runs.
        server->Http().ScriptNext("/api/2.0/lotto/load-tile", Answer::Json(answer));
        // One tile object goes to both the controller and the load provider, so both work on the
        // same path data.
        auto path = Tile();
        auto controller = Make<PathController>(
            path, std::make_shared<Vexlo::Lotto::Path::NullCheckPathServiceProvider>(),
            std::make_shared<Vexlo::Lotto::Path::AppLobbyTileLoadPathServiceProvider>(path), nullptr,
            AppContent::Instance()->MasterNodeProviderLookup(),
            Vexlo::Lotto::Data::PathControllerTrackingEventVO());
        // The handler captures this holder by value, so the slot it writes to stays alive even if
        // the controller still keeps the handler after this function returns.
        auto reason = std::make_shared<std::optional<ExitReason>>();
        controller->OnExitPath().Add(
            [reason](Engine::Object*, const PathControllerEventArgs& e) { *reason = e.ExitReason; });
        controller->StartPath();
        // The exit arrives while network work is pumped, not as a result of StartPath. If the wait
        // ends without an exit, the returned optional is empty and compares unequal to every
        // ExitReason, so the caller's check fails.
        RunUntilNetwork([&] { return reason->has_value(); });
        return *reason;
    }
};

// Builds a record and hands it back as the general node data type that Create takes. Used by name
// in the case tables, without a call, it acts as a factory.
template <typename T>
std::shared_ptr<INodeData> Data() {
    auto record = Make<T>();
    // The requires test is settled at compile time for each T, so record types without SetDefaults
    // also compile and are returned as constructed.
    if constexpr (requires { record->SetDefaults(); }) record->SetDefaults();
    return record;
}

// Walks the whole provider table: one node is created per key and compared with its expected row,
// with the accessors chosen by the node's runtime type.
TEST_F(NodeProvidersTest, EachOfTheSeventeenKeysGivesItsNodeCacheRecordAndTrackingNames) {
    struct Case {
        const char* key;
        // A factory rather than a finished record, so the record is built inside the loop, just
        // before its node.
        std::function<std::shared_ptr<INodeData>()> data;
        const char* node;
        const char* group;  // "" for no cache record
        bool todo;
    };
    // Several keys share a node class: both multiplier keys give PathNodeMegaMultiplierCard, and
    // match7of15 and match7of25 give PathNodeScratchCard. Keno alone is fed a PathElementDataVO,
    // because its node rejects other node data.
    const Case cases[] = {
        {"lottoCard", Data<AL::LottoCardGameDataVO>, "PathNodeLottoCard", "CG_LottoCards", false},
        {"powerNumber", Data<AL::LottoCardGameDataVO>, "PathNodePowerNumberSelector", "CG_LottoCards", false},
        {"kenoCard", [] { return std::shared_ptr<INodeData>(Make<Vexlo::Lotto::Data::PathElementDataVO>()); },
         "PathNodeKenoCard", "CG_KenoCards", true},
        {"multiplierCard", Data<AL::LottoCardGameDataVO>, "PathNodeMegaMultiplierCard", "CG_LottoCards",
         false},
        {"multiplierReveal", Data<AL::LottoCardGameDataVO>, "PathNodeMegaMultiplierCard", "CG_LottoCards",
         false},
        {"match7of20", Data<AL::ScratchCardGameDataVO>, "PathNodeDuzUduDiraCard", "CG_ScratchCardsDuzUduDira",
         false},
        {"match7of15", Data<AL::ScratchCardGameDataVO>, "PathNodeScratchCard", "CG_ScratchCards", false},
        {"match7of25", Data<AL::ScratchCardGameDataVO>, "PathNodeScratchCard", "CG_ScratchCards", false},
        {"bingo", Data<AL::BingoCardGameDataVO>, "PathNodeBingoCard", "CG_ScratchCardsBingo", false},
        {"ticTacToe", Data<AL::TicTacToeCardGameDataVO>, "PathNodeTicTacToeCard", "CG_ScratchCardsTicTacToe",
         false},
        {"powerMatch", Data<AL::PowerBallGameDataVO>, "PathNodePowerBallCard", "CG_PowerBall", false},
        {"slotMachine", Data<AL::GameDataVO>, "PathNodeSlotMachine", "CG_SlotMachines", true},
        {"crossword", Data<AL::DorovedarOredCardGameDataVO>, "PathNodeDorovedarOred",
         "CG_ScratchCardsDorovedarOred", false},
        {"message", Data<AL::MessageDataVO>, "PathNodeMessage", "", false},
        {"partialWinMessage", Data<AL::GameDataVO>, "PathNodePlaceHolder", "", false},
        {"miniPath", Data<AL::GameDataVO>, "PathNodeMiniPath", "", false},
        {"landingPage", Data<AL::GiftPackLobbyDataVO>, "PathNodeGiftPackLobby", "", false},
    };
    const auto table = AppContent::Instance()->MasterNodeProviderLookup();
    // The rows hold 17 different keys, so this size together with the count check in the loop
    // proves that the table has these keys and no others. A new provider needs a new row here.
    ASSERT_EQ(table->size(), 17u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(table->count(c.key), 1u);
        // The key's own record type matters: a provider given the wrong record may still return a
        // node, but one that cannot play.
        auto node = table->at(c.key)->Create(nullptr, Tile(), c.data());
        ASSERT_NE(node, nullptr);
        std::optional<Vexlo::Lotto::Data::PathNodeCacheVO> cache;
        std::shared_ptr<Vexlo::Lotto::Data::PathGameTrackingEventVO> tracking;
        // The casts are tried in order and the first match wins. A node type derived from
        // PathNodeLottoCard would be caught here and fail the name check, which is how powerNumber
        // and the multiplier keys are shown to be separate types.
        if (auto card = std::dynamic_pointer_cast<PathNodeLottoCard>(node)) {
            EXPECT_STREQ(c.node, "PathNodeLottoCard");
            cache = card->PathNodeCache();
            tracking = card->PathGameTrackingEvent();
            // A fatal check, because the next lines dereference the pointer; the same pattern
            // guards the init data in the branches below.
            ASSERT_NE(card->PathGameInitData(), nullptr);
            EXPECT_EQ(card->PathGameInitData()->ThemeCacheGroup, "CG_LottoCards");
            EXPECT_TRUE(card->PathGameInitData()->IsFromPathController);
        } else if (auto scratch =
                       std::dynamic_pointer_cast<Vexlo::Lotto::Path::PathNodeAbstractInstantWinGame>(node)) {
            EXPECT_EQ(scratch->ToString(), c.node);
            cache = scratch->PathNodeCache();
            tracking = scratch->PathGameTrackingEvent();
            ASSERT_NE(scratch->PathGameInitData(), nullptr);
            EXPECT_EQ(scratch->PathGameInitData()->ThemeCacheGroup, c.group);
            EXPECT_TRUE(scratch->PathGameInitData()->IsFromPathController);
        } else if (auto game = std::dynamic_pointer_cast<Vexlo::Lotto::Path::PathNodeAbstractGame>(node)) {
            EXPECT_EQ(game->ToString(), c.node);
            cache = game->PathNodeCache();
            tracking = game->PathGameTrackingEvent();
            ASSERT_NE(game->PathGameInitData(), nullptr);
            EXPECT_EQ(game->PathGameInitData()->ThemeCacheGroup, c.group);
            EXPECT_TRUE(game->PathGameInitData()->IsFromPathController);
        } else if (auto ball = std::dynamic_pointer_cast<Vexlo::Lotto::Path::PathNodePowerBallCard>(node)) {
            EXPECT_STREQ(c.node, "PathNodePowerBallCard");
            cache = ball->PathNodeCache();
            tracking = ball->PathGameTrackingEvent();
            ASSERT_NE(ball->PowerBallInitData(), nullptr);
            EXPECT_EQ(ball->PowerBallInitData()->ThemeCacheGroup, "CG_PowerBall");
            EXPECT_TRUE(ball->PowerBallInitData()->IsFromPathController);
            // Power ball init data also carries a theme library record, which the other branches
            // do not check.
            ASSERT_NE(ball->PowerBallInitData()->LibraryVO, nullptr);
            EXPECT_EQ(ball->PowerBallInitData()->LibraryVO->Key, "LibraryGVKPowerBallDaytime");
        } else if (auto waits = std::dynamic_pointer_cast<PathNodeGameWaits>(node)) {
            // Recognised separately so that the failure prints the node's own reason rather than
            // just a name mismatch.
            ADD_FAILURE() << c.key << " made a stand-in: " << waits->Reason();
        } else {
            // Nodes landing here expose no cache to this test, so cache stays empty and the row
            // must have an empty group.
            EXPECT_EQ(node->ToString(), c.node);
        }
        // Checks both directions: a game key without a cache record fails, and so does a message
        // or lobby key that has one.
        EXPECT_EQ(cache.has_value(), std::string(c.group) != "");
        if (cache) {
            EXPECT_EQ(cache->Group, c.group);
            // All cached groups share one policy: no practical byte limit, 30 days until expiry
            // and no MD5 check. Only the group name differs between them.
            EXPECT_EQ(cache->MaxBytesTotal, std::numeric_limits<int64_t>::max());
            EXPECT_EQ(cache->Expiry, Tarsil::System::TimeSpan::FromDays(30));
            EXPECT_FALSE(cache->MD5Verification);
            ASSERT_NE(tracking, nullptr);
            // The order here must match the expected lists below, since the vectors are compared
            // position by position.
            const std::vector<std::string> names{
                tracking->GameStartCatchAllEventName, tracking->GameStartEventName,
                tracking->GameSubmitSuccessEventName, tracking->GameSubmitFailureEventName,
                tracking->ContestEnteredEventName};
            // The brace list below needs its extra parentheses: the preprocessor does not treat
            // braces as grouping, so its commas would otherwise split the macro's arguments.
            if (c.todo)
                EXPECT_EQ(names, std::vector<std::string>(5, "TODO"));
            else
                EXPECT_EQ(names, (std::vector<std::string>{"Gameplay_CatchAll_Start",
                                                           "Gameplay_{TRACKING_NAME}_Start",
                                                           "Gameplay_{TRACKING_NAME}_Submit_success",
                                                           "Gameplay_{TRACKING_NAME}_Submit_fail",
                                                           "Gameplay_{TRACKING_NAME}_Sweeps_entered"}));
        }
        // Not every node has to be disposable, so the cast decides; those that are get released
        // before the next key is tried.
        if (auto disposable = std::dynamic_pointer_cast<Tarsil::Core::TAbstractDisposable>(node))
            disposable->Dispose();
    }
    // Two keys of one provider class hold two provider objects.
    EXPECT_NE(table->at("match7of15"), table->at("match7of25"));
}

// Feeds loads that succeed on the server but lead to no playable node, and checks that the path
// still reports an exit.
TEST_F(NodeProvidersTest, PathsEndRatherThanCrashWhereNoNodeCanPlay) {
    struct Case {
        const char* name;
        std::string answer;
        ExitReason reason;
    };
    // The first three types have a provider, yet their node cannot play, giving ExitError. The
    // last finds no provider at all and ends with EndPath, so the two reasons separate an unusable
    // node from a missing one.
    const Case cases[] = {
        // The load builds plain game data for this type; its provider wants another record.
        {"keno card",
         R"({"errorCode": 0, "status": "active", "type": "kenoCard", "gameData": {"gameId": 3}})",
         ExitReason::ExitError},
        // The keno path's games have nodes, which cannot play in a tile path.
        {"slot machine",
         R"({"errorCode": 0, "status": "active", "type": "slotMachine", "gameData": {"gameId": 3}})",
         ExitReason::ExitError},
        {"mini path",
         R"({"errorCode": 0, "status": "active", "type": "miniPath", "gameData": {"gameId": 3}})",
         ExitReason::ExitError},
        {"match3of6 is not in the table",
         R"({"errorCode": 0, "status": "active", "type": "scratchCard", "gameData": {"gameId": 3, "template": "match3of6"}})",
         ExitReason::EndPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunPath(c.answer), c.reason);
    }
    // Three cases share ExitError, so the log tells which node refused and why. The log is not
    // cleared inside the loop, which lets all three lines be checked afterwards.
    EXPECT_TRUE(Engine::Log::Contains("PathNodeKenoCard: the node data is not a PathElementDataVO"));
    EXPECT_TRUE(Engine::Log::Contains("PathNodeSlotMachine: a slot machine does not play in a tile path"));
    EXPECT_TRUE(Engine::Log::Contains("PathNodeMiniPath: a mini path does not run in a tile path"));
}

// Covers how a list of prizes becomes a token sum, a cash sum and a claim text, including the
// password rule and the simulated win.
TEST_F(NodeProvidersTest, PrizeAmountsSumByTypeAndAPlayerWithoutAPasswordBanksNoTokens) {
    // The claim code defaults to empty, which suits prizes such as tokens that carry none.
    auto prize = [](uint64_t value, PrizeType type, std::string claim = "") {
        auto p = Make<AL::InstantWinGamePrizeVO>();
        p->PrizeValue = value;
        p->PrizeType = type;
        p->ClaimCode = std::move(claim);
        return p;
    };
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<AL::InstantWinGamePrizeVO>> prizes;
        bool password, simulate;
        uint64_t tokens, cash;
        std::string claim;
    };
    // Traced through: tokens give 100, cash gives 5 + 7 = 12, the None prize adds nothing, and the
    // codes are joined in list order with a newline after each, "A\nB\n".
    const std::vector<std::shared_ptr<AL::InstantWinGamePrizeVO>> mixed{
        prize(100, PrizeType::Tokens), prize(5, PrizeType::Cash, "A"), prize(0, PrizeType::None),
        prize(7, PrizeType::Cash, "B")};
    // Without a password only the tokens fall to 0; cash and claim codes are unchanged. The
    // simulated win supplies 12345 and its own text even though the prize list is empty.
    const Case cases[] = {
        {"tokens and two cash prizes", mixed, true, false, 100, 12, "A\nB\n"},
        {"no password", mixed, false, false, 0, 12, "A\nB\n"},
        {"no prizes", {}, true, false, 0, 0, ""},
        {"simulated cash win", {}, true, true, 0, 12345, "[cash win has been simulated]"},
    };
    // One node serves all cases, so each case must set both the password flag and the toggle
    // instead of relying on what the previous one left.
    auto node = std::dynamic_pointer_cast<PathNodeLottoCard>(
        AppContent::Instance()
            ->MasterNodeProviderLookup()
            ->at("lottoCard")
            ->Create(nullptr, Tile(), Data<AL::LottoCardGameDataVO>()));
    ASSERT_NE(node, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->SetHasPasswordSet(c.password);
        ASSERT_NE(AppContent::Instance()->CheatFakeCashWin(), nullptr);
        AppContent::Instance()->CheatFakeCashWin()->SetIsSelected(c.simulate);
        // Non-zero starting values show that the outputs are overwritten. If the method added to
        // them, "no prizes" would return 1, 1 and "x".
        uint64_t tokens = 1, cash = 1;
        std::string claim = "x";
        node->GetPrizeAmounts(c.prizes, tokens, cash, claim);
        EXPECT_EQ(tokens, c.tokens);
        EXPECT_EQ(cash, c.cash);
        EXPECT_EQ(claim, c.claim);
    }
    // The last case left the shared toggle on; it is switched off so the following check does not
    // run as a simulated win and later code sees no leftover.
    AppContent::Instance()->CheatFakeCashWin()->SetIsSelected(false);
    uint64_t t = 0, m = 0;
    std::string text;
    // 9 is cast in as a type the sums do not handle, and it must raise an error rather than be
    // skipped or counted as some other prize.
    EXPECT_THROW(node->GetPrizeAmounts({prize(1, static_cast<PrizeType>(9))}, t, m, text), std::out_of_range);
    node->Dispose();
}

// Checks which source each init data field comes from, and that objects are held by pointer rather
// than copied.
TEST_F(NodeProvidersTest, InitDataTakesTheRecordsOwnNameAndLoadDateAndHoldsItsObjects) {
    auto record = Make<AL::LottoCardGameDataVO>();
    record->SetDefaults();
    record->Name = "Lucky Lines";
    record->LoadDate = "06/15/2020 13:00:00";
    record->GamePlayCount = 3;
    record->TotalGamePlayCount = 9;
    // Looks at the same record through the node interface, where Name is a method and separate
    // from the record's Name field.
    const INodeData& view = *record;
    // A precondition for the test: only while the interface gives no name does "Lucky Lines" below
    // prove that the init data read the record's own field.
    ASSERT_FALSE(view.Name().has_value() && !view.Name()->empty()) << "the node view leaves the name empty";
    auto banner = Make<Engine::Texture2D>(2, 2);
    record->SetContestBannerImage(banner);
    auto path = Tile();
    ViewPathGameInitData data(path, record, "CG_LottoCards", true);
    EXPECT_EQ(data.Name, "Lucky Lines");
    EXPECT_EQ(data.LoadDate, "06/15/2020 13:00:00");
    EXPECT_EQ(data.GameplayCount, 3);
    EXPECT_EQ(data.TotalGameplayCount, 9);
    // Pointer comparison: the init data must refer to the very same tile, not an equal one.
    EXPECT_EQ(data.PathData, path);
    EXPECT_EQ(data.UserUpgradeData, view.UserUpgradeData());
    EXPECT_EQ(data.ContestBannerImage, banner);
    // Both sides start out pointing at one texture. Assigning a new one changes only the init
    // data's pointer, so a screen can swap its banner without altering the record.
    data.ContestBannerImage = Make<Engine::Texture2D>(3, 3);
    EXPECT_EQ(record->ContestBannerImage(), banner) << "replacing the screen's banner leaves the record's";

    // This constructor knows only the two ids, so everything that would come from a path or record
    // stays null, absent or 0, and readers must allow for that.
    ViewPathGameInitData ids(5, 6, "CG_KenoCards", true);
    EXPECT_EQ(ids.GameID, 5);
    EXPECT_EQ(ids.ItemID, 6);
    EXPECT_EQ(ids.PathData, nullptr);
    EXPECT_FALSE(ids.PreRollAds.has_value());
    EXPECT_FALSE(ids.Prizes.has_value());
    EXPECT_EQ(ids.UserUpgradeData, nullptr);
    EXPECT_EQ(ids.GameplayCount, 0);

    // A PathElementDataVO is valid node data but not a game record, and the constructor throws
    // instead of building half-filled init data.
    EXPECT_THROW(ViewPathGameInitData(path, Make<Vexlo::Lotto::Data::PathElementDataVO>(), "G", true),
                 std::bad_cast);
}

// Builds lotto card screens and owns their cleanup, so tests can create as many as they need, even
// inside a loop or expression.
class ScreenBaseTest : public Vexlo::Testing::GameServerFixture {
protected:
    // Both addresses default to absent, so a test sets just the one it is about.
    std::shared_ptr<TestLottoCard> Screen(std::optional<std::string> rules = std::nullopt,
                                          std::optional<std::string> facts = std::nullopt) {
        auto record = Make<AL::LottoCardGameDataVO>();
        record->SetDefaults();
        auto init = std::make_shared<Vexlo::Lotto::Cards::ViewLottoCardsInitData>(
            Make<PathDataVO>(), record, nullptr, Vexlo::Lotto::Data::PathNodeCacheVO(), true);
        init->RulesURL = std::move(rules);
        init->FactsURL = std::move(facts);
        auto screen = Make<TestLottoCard>(init, "L");
        // Registered before it is returned, so the screen is disposed even when a fatal check
        // leaves the test early.
        m_Screens.push_back(screen);
        return screen;
    }
    // Screens go first, while the base fixture's environment still exists; its own TearDown must
    // remain the last step.
    void TearDown() override {
        for (auto& s : m_Screens)
            s->Dispose();
        m_Screens.clear();
        GameServerFixture::TearDown();
    }
    std::vector<std::shared_ptr<TestLottoCard>> m_Screens;
};

// Follows a screen through suppressing, recording and allowing messages again, with received
// showing what was actually delivered.
TEST_F(ScreenBaseTest, AHeldNoticeIsReplayedOnceAndTheLiveDrawWinsOverThePreDraw) {
    using C = Vexlo::Lotto::Path::ViewPathGameController;
    struct Case {
        const char* name;
        std::vector<std::string> held;
        bool result;
        std::vector<std::string> replayed;
    };
    // When both draw notices are held, just the live one is delivered and the pre-draw is dropped.
    // The result tells whether anything was replayed, so "OTHER" gives false although it was
    // recorded.
    const Case cases[] = {
        {"both",
         {C::NOTIFY_KENO_PRE_DRAW_READY, C::NOTIFY_KENO_LIVE_DRAW_READY},
         true,
         {C::NOTIFY_KENO_LIVE_DRAW_READY}},
        {"pre-draw only", {C::NOTIFY_KENO_PRE_DRAW_READY}, true, {C::NOTIFY_KENO_PRE_DRAW_READY}},
        {"none", {}, false, {}},
        {"another message", {"OTHER"}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = Screen();
        // Recording works only between the suppress and allow calls; the false result tells the
        // caller that the message was not held. "EARLY" must also be missing from received later.
        EXPECT_FALSE(screen->LogMessage("EARLY", 1)) << "not suppressed: not recorded";
        screen->SuppressAndLogMessages();
        for (const auto& m : c.held)
            EXPECT_TRUE(screen->LogMessage(m, 2));
        EXPECT_EQ(screen->AllowMessagesAndHandleMissed(), c.result);
        EXPECT_EQ(screen->received, c.replayed);
        // Allowed again later, nothing held is replayed a second time.
        screen->SuppressAndLogMessages();
        // Had the first replay left the held list filled, this second round would return true and
        // received would grow.
        EXPECT_FALSE(screen->AllowMessagesAndHandleMissed());
        EXPECT_FALSE(screen->AllowMessages());
        EXPECT_EQ(screen->received, c.replayed);
    }
    // Steps of 50 from 50 to 950 would make 19 values. Here there are 18 and 150 directly follows
    // 50, which fits a list that leaves out 100.
    EXPECT_EQ(Screen()->FAKE_TOKEN_PRIZES.size(), 18u);
    EXPECT_EQ(Screen()->FAKE_TOKEN_PRIZES.front(), 50u);
    EXPECT_EQ(Screen()->FAKE_TOKEN_PRIZES[1], 150u);
    EXPECT_EQ(Screen()->FAKE_TOKEN_PRIZES.back(), 950u);
}

// Runs each address through both buttons and uses the log line of the native web view to tell
// whether a page was opened.
TEST_F(ScreenBaseTest, RulesAndFactsOpenOnlyWebPages) {
    struct Case {
        std::optional<std::string> url;
        bool opens;
    };
    const Case cases[] = {{"https://example.test/rules", true},
                          {"HTTP://example.test/facts", true},
                          {"javascript:alert(1)", false},
                          {"file:///etc/passwd", false},
                          {"intent://x#Intent;end", false},
                          {"https://", false},
                          {"", false},
                          {std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.value_or("<none>"));
        for (bool rules : {true, false}) {
            // Cleared for every run, since an opening logged by an earlier one would satisfy the
            // check for an address that must stay closed.
            Engine::Log::Clear();
            // The other address is left absent, so a button wired to the wrong field would open
            // nothing and fail the cases that should open.
            auto screen = rules ? Screen(c.url, std::nullopt) : Screen(std::nullopt, c.url);
            rules ? screen->HandleRulesBtnOnClick() : screen->HandleFactsBtnOnClick();
            EXPECT_EQ(Engine::Log::Contains("ShowNativeWebview: "), c.opens);
        }
    }
}

}  // namespace

namespace {

// Creates three nodes from one provider to separate what happens once, the registration, from what
// is repeated for each node, setting the bundle address.
TEST_F(NodeProvidersTest,
       ThePowerBallProviderRegistersItsThemeLibraryOnceAndPointsItAtTheBundleHostEachTime) {
    auto app = AppContent::Instance();
    // The host must be configured before the first Create, because the provider builds the
    // library's address from it at that point.
    app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
    app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    app->AppData->Config->ExternalBundleHostURL = "https://bundles.example/v1";
    auto manager = Tarsil::AssetManagement::AssetManager::Instance();
    const std::string key = "LibraryGVKPowerBallDaytime";
    // The asset manager is shared, so this confirms that the registration seen below comes from
    // the first Create and not from earlier code.
    ASSERT_FALSE(manager->HasLibraryVO(key));
    const auto table = AppContent::Instance()->MasterNodeProviderLookup();
    auto first = std::dynamic_pointer_cast<Vexlo::Lotto::Path::PathNodePowerBallCard>(
        table->at("powerMatch")->Create(nullptr, Tile(), Data<AL::PowerBallGameDataVO>()));
    ASSERT_NE(first, nullptr);
    // Expected form: host, slash, platform name, slash. The platform is asked from the manager so
    // the test holds wherever it runs.
    const std::string url = "https://bundles.example/v1/" + manager->CurrentAssetPlatform() + "/";
    EXPECT_EQ(manager->GetLibraryAssetBundlesURL(key), url);
    // The first node and the manager share one library object, which makes it the reference for
    // the identity checks after the second node.
    EXPECT_EQ(manager->GetLibraryVO(key), first->PowerBallInitData()->LibraryVO);
    ASSERT_EQ(first->PowerBallInitData()->LibraryVO->Packages.Count(), 2u);

    // Overwrites the address on purpose; otherwise the second node could leave it untouched and
    // the check would still pass.
    manager->SetLibraryAssetBundlesURL(key, "elsewhere");
    auto second = std::dynamic_pointer_cast<Vexlo::Lotto::Path::PathNodePowerBallCard>(
        table->at("powerMatch")->Create(nullptr, Tile(), Data<AL::PowerBallGameDataVO>()));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(manager->GetLibraryAssetBundlesURL(key), url) << "set again for every node";
    EXPECT_EQ(manager->GetLibraryVO(key), first->PowerBallInitData()->LibraryVO) << "registered once";
    // The second node's library record is a separate object that does not replace the registered
    // one, so changes to it would not reach the manager's copy.
    EXPECT_NE(second->PowerBallInitData()->LibraryVO, first->PowerBallInitData()->LibraryVO)
        << "each node reads its own record";
    // A host configured with its trailing slash gives the same address, not "//".
    app->AppData->Config->ExternalBundleHostURL = "https://bundles.example/v1/";
    auto third = table->at("powerMatch")->Create(nullptr, Tile(), Data<AL::PowerBallGameDataVO>());
    EXPECT_EQ(manager->GetLibraryAssetBundlesURL(key), url);
    // Create returned the general node type here, so a cast is needed to reach Dispose; the other
    // two were already cast to their card type.
    std::dynamic_pointer_cast<Tarsil::Core::TAbstractDisposable>(third)->Dispose();
    first->Dispose();
    second->Dispose();
}

}  // namespace
