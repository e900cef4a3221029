/*
 * Drives a PathController through whole paths, with a local game server answering the loads and
 * TestNode objects standing for the games. MakeController wires a controller to the fixture's
 * provider table and records its end events in ends, while the providers list the nodes they make
 * in made. A typical test scripts its load answers, starts the path, waits with a WaitFor helper
 * and then makes the nodes report by hand. Scripted answers are used up in the order they were
 * added, one per load-tile request. Node counters and the queue length show what the controller
 * did.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "lobby/records/UnlockProgressVO.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "path/engine/NullCheckPathServiceProvider.h"
#include "path/engine/PathCompletionBonusVO.h"
#include "path/engine/PathController.h"
#include "path/engine/PathNodePlaceHolder.h"
#include "path/engine/tests/PathTestNodes.h"
#include "path/load/AppLobbyTileLoadPathServiceProvider.h"
#include "path/load/PrizeDataVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::PathDataVO;
using Vexlo::Lotto::Data::PrizeDataVO;
using Vexlo::Lotto::Data::PrizeType;
using namespace Vexlo::Lotto::Path;
using Vexlo::Testing::TestNode;
using Vexlo::Testing::TestNodeProvider;

constexpr char LOAD_TILE[] = "/api/2.0/lotto/load-tile";

// Active("message") gives an accepted answer that asks for a message node; the type picks the
// provider from the table.
std::string Active(const std::string& type) {
    return R"({"errorCode": 0, "status": "active", "type": ")" + type + R"(", "gameData": {"gameId": 5}})";
}

// What the controllers of a test reported at their end. The three vectors grow together, one entry
// per exit, so index 0 of each describes the first exit; a completion adds no entry and raises
// completes instead.
struct Ends {
    std::vector<ExitReason> exits;
    std::vector<std::string> exitImages;
    std::vector<std::shared_ptr<PathCompletionBonusVO>> exitBonuses;
    int completes = 0;
    // One exit and no completion gives 1; a path that ended twice would show as 2, which is why
    // tests compare this with 1.
    size_t count() const { return exits.size() + static_cast<size_t>(completes); }
};

// The providers and the event listeners hold made and ends as well. A test that runs several cases
// therefore empties them in place, with clear() or an assignment through the pointer; putting a
// new object in the member would leave the earlier holders writing to the old one.
class PathControllerTest : public Vexlo::Testing::GameServerFixture {
protected:
    using Nodes = std::vector<std::shared_ptr<TestNode>>;

    void SetUp() override {
        GameServerFixture::SetUp();
        made = std::make_shared<Nodes>();
        // Filled through this mutable pointer first, since lookup points to a const table. Nodes
        // of type slowCard hold back the end of their loading until a test calls
        // loading->Finish().
        auto table = std::make_shared<PathNodeProviderLookup>();
        (*table)["lottoCard"] = Make<TestNodeProvider>("lottoCard", made);
        (*table)["message"] = Make<TestNodeProvider>("message", made);
        (*table)["slowCard"] = Make<TestNodeProvider>("slowCard", made, true);
        lookup = table;
    }

    // Path 7 starts out named "Tile 7", until tile data renames it. Without a check the null
    // provider is passed and the path goes on to load. The current lookup is handed over here, so
    // a test that swaps the table must do so before this call.
    std::shared_ptr<PathController> MakeController(
        int32_t pathId, std::shared_ptr<ICheckPathServiceProvider> check = nullptr) {
        auto path = Make<PathDataVO>(pathId, std::string("Tile ") + std::to_string(pathId), std::nullopt,
                                     std::nullopt, false);
        auto controller =
            Make<PathController>(path, check ? check : std::make_shared<NullCheckPathServiceProvider>(),
                                 std::make_shared<AppLobbyTileLoadPathServiceProvider>(path),
                                 AppContent::Instance()->AppLobbyTileProgressController, lookup,
                                 Vexlo::Lotto::Data::PathControllerTrackingEventVO());
        // The listeners capture the record itself and not the fixture, so they share its ownership
        // and can write to it for as long as they exist.
        auto ends = this->ends;
        controller->OnExitPath().Add([ends](Engine::Object*, const PathControllerEventArgs& args) {
            ends->exits.push_back(args.ExitReason);
            ends->exitImages.push_back(args.ErrorImagePath);
            ends->exitBonuses.push_back(args.CompletionBonusData);
        });
        controller->OnCompletePath().Add([ends](Engine::Object*, const PathControllerEventArgs& args) {
            // Checked inside the listener because ends keeps no reason for a completion.
            EXPECT_EQ(args.ExitReason, ExitReason::PathComplete);
            ++ends->completes;
        });
        return controller;
    }

    size_t Loads() const { return server->Http().CountOn(LOAD_TILE); }
    // Counts requests that reached the server, not answers the controller has handled; a test that
    // needs the answer handled waits for a further sign, such as a log line.
    void WaitForLoads(size_t n) {
        RunUntilNetwork([&] { return Loads() >= n; });
    }
    // Runs until the path has made this many nodes or ended.
    void WaitForNodes(size_t n) {
        // An end also stops the wait, so a path that ends early does not use up the whole wait.
        // The size of made can then be smaller than n, and has to be checked where a test depends
        // on it.
        RunUntilNetwork([&] { return made->size() >= n || ends->count() > 0; });
    }
    void WaitForEnd() {
        RunUntilNetwork([&] { return ends->count() > 0; });
    }

    std::shared_ptr<Nodes> made;
    std::shared_ptr<const PathNodeProviderLookup> lookup;
    std::shared_ptr<Ends> ends = std::make_shared<Ends>();
};

TEST_F(PathControllerTest, AnInactiveCheckExitsWithPathInactiveAndLoadsNothing) {
    auto controller = MakeController(7, std::make_shared<Vexlo::Testing::InactiveCheckProvider>());
    controller->StartPath();
    EXPECT_TRUE(ends->exits.empty()) << "the check answers on a later frame";
    Frames(3);
    ASSERT_EQ(ends->exits, std::vector<ExitReason>{ExitReason::PathInactive});
    EXPECT_EQ(ends->exitImages[0], "");
    EXPECT_EQ(ends->exitBonuses[0], nullptr);
    // The check comes before the first load, so an inactive path costs no load-tile request. The
    // error flag stays false because no load has failed.
    EXPECT_EQ(Loads(), 0u);
    EXPECT_FALSE(controller->HasStartPathError());
}

TEST_F(PathControllerTest, TheFirstNodeStartsAtOnceAndAPreloadedOneWaitsForTheCurrentToComplete) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("slowCard")));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("lottoCard")));
    auto controller = MakeController(7);
    controller->StartPath();
    WaitForNodes(1);
    ASSERT_EQ(made->size(), 1u);
    auto first = (*made)[0];
    // Started in the turn its loading began; the start waits for the loading.
    EXPECT_EQ(first->loads, 1);
    EXPECT_EQ(first->beforeLoadComplete, 1);
    EXPECT_EQ(first->starts, 0);
    first->loading->Finish();
    EXPECT_EQ(first->starts, 1);

    // The running node asks for its successor. The new node begins to load as soon as it is made,
    // but gets neither beforeLoadComplete nor a start yet.
    first->PreloadNext();
    WaitForNodes(2);
    ASSERT_EQ(made->size(), 2u);
    auto second = (*made)[1];
    EXPECT_EQ(second->loads, 1);
    EXPECT_EQ(second->starts + second->beforeLoadComplete, 0) << "a preloaded node waits for its turn";
    // The running node stays at the head of the queue until it completes: 2 is the head plus the
    // preloaded node, and Complete() brings it down to 1.
    EXPECT_EQ(controller->QueuedNodeCount(), 2u);

    first->Complete();
    EXPECT_EQ(first->closes, 1);
    EXPECT_EQ(second->starts, 1);
    EXPECT_EQ(controller->QueuedNodeCount(), 1u);
    EXPECT_EQ(ends->count(), 0u);
}

TEST_F(PathControllerTest, TheLoadStatusChoosesTheExitReason) {
    struct Case {
        const char* name;
        std::string body;
        ExitReason reason;
        const char* image;
        const char* errorLine;
    };
    // The image is expected for invalidTime and not for completed, though both bodies carry one. A
    // failing errorCode outranks the status: 104 with an active lottoCard exits with ExitError and
    // makes no node, whereas 310 lets the status decide. The status must match in case, so
    // "Active" is unsupported, and a null status reads like a missing one.
    const Case cases[] = {
        {"completed", R"({"errorCode": 0, "status": "completed", "errorImagePath": "x.png"})",
         ExitReason::PathComplete, "", nullptr},
        {"expiredTile", R"({"errorCode": 0, "status": "expiredTile"})", ExitReason::PathExpired, "", nullptr},
        {"invalidGame", R"({"errorCode": 0, "status": "invalidGame"})", ExitReason::InvalidGame, "", nullptr},
        {"invalidTime", R"({"errorCode": 0, "status": "invalidTime", "errorImagePath": "http://i/late.png"})",
         ExitReason::InvalidTime, "http://i/late.png", nullptr},
        {"case differs", R"({"errorCode": 0, "status": "Active"})", ExitReason::UnsupportedStatus, "",
         "Unsupported status: Active"},
        {"no status", R"({"errorCode": 0})", ExitReason::UnsupportedStatus, "", "Unsupported status: "},
        {"null status", R"({"errorCode": 0, "status": null})", ExitReason::UnsupportedStatus, "",
         "Unsupported status: "},
        {"code 310 is accepted", R"({"errorCode": 310, "status": "invalidGame"})", ExitReason::InvalidGame,
         "", nullptr},
        {"failed call", R"({"errorCode": 104, "status": "active", "type": "lottoCard"})",
         ExitReason::ExitError, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *ends = Ends();
        made->clear();
        // The log has to be emptied per case: "no status" and "null status" expect the same line,
        // so the second could otherwise pass on what the first one logged.
        Engine::Log::Clear();
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(c.body));
        auto controller = MakeController(7);
        controller->StartPath();
        WaitForEnd();
        ASSERT_EQ(ends->exits, std::vector<ExitReason>{c.reason});
        EXPECT_EQ(ends->completes, 0) << "a completed status exits; it does not complete";
        EXPECT_EQ(ends->exitImages[0], c.image);
        EXPECT_TRUE(made->empty());
        // An unsupported status logs an error but leaves the flag false; in this table the failed
        // call alone sets it.
        EXPECT_EQ(controller->HasStartPathError(), c.reason == ExitReason::ExitError);
        if (c.errorLine) {
            bool found = false;
            for (const auto& line : Engine::Log::Lines())
                found = found || (line.level == Engine::LogLevel::Error && line.text == c.errorLine);
            EXPECT_TRUE(found) << c.errorLine;
        }
    }
}

TEST_F(PathControllerTest, ANodeTypeWithoutAProviderEndsThePathAndLeavesTheQueueEmpty) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("kenoCard")));
    auto controller = MakeController(7);
    controller->StartPath();
    WaitForEnd();
    // The load itself succeeds. It is the missing provider for kenoCard that ends the path, which
    // is why the reason is EndPath and not ExitError.
    EXPECT_EQ(ends->exits, std::vector<ExitReason>{ExitReason::EndPath});
    EXPECT_EQ(controller->QueuedNodeCount(), 0u);
    EXPECT_TRUE(made->empty());
}

TEST_F(PathControllerTest, CompleteNodeClosesTheHeadAndAnErrorFromANodeBehindItIsIgnored) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("lottoCard")));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("message")));
    auto controller = MakeController(7);
    controller->StartPath();
    WaitForNodes(1);
    controller->LoadNextNode();
    WaitForNodes(2);
    ASSERT_EQ(made->size(), 2u);
    auto head = (*made)[0], behind = (*made)[1];

    // This node is queued but has not had its turn, so its error closes neither node and ends
    // nothing for now.
    behind->ErrorExit();
    EXPECT_EQ(head->closes + behind->closes, 0);
    EXPECT_EQ(controller->QueuedNodeCount(), 2u);
    EXPECT_EQ(ends->count(), 0u);

    // The node named is only logged: the head is closed and the next one started.
    controller->CompleteNode(behind.get());
    EXPECT_EQ(head->closes, 1);
    // Its earlier error exit is reported again at its start, and ends the path with nothing behind.
    EXPECT_EQ(behind->starts, 0);
    EXPECT_EQ(behind->closes, 1);
    EXPECT_EQ(ends->exits, std::vector<ExitReason>{ExitReason::ExitError});
}

// With a successor waiting, the head's error costs the path just that node. With none behind it,
// as at the end of the test before, an error exit ends the path with ExitError.
TEST_F(PathControllerTest, AnErrorExitOfTheHeadGoesOnWithThePreloadedNode) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("lottoCard")));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("message")));
    auto controller = MakeController(7);
    controller->StartPath();
    WaitForNodes(1);
    controller->LoadNextNode();
    WaitForNodes(2);
    (*made)[0]->ErrorExit();
    EXPECT_EQ((*made)[0]->closes, 1);
    EXPECT_EQ((*made)[1]->starts, 1);
    EXPECT_EQ(ends->count(), 0u);
}

TEST_F(PathControllerTest, TwoBonusesMakeOneRecordNamedAtTheFirstCall) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("lottoCard")));
    auto controller = MakeController(7);
    controller->StartPath();
    WaitForNodes(1);
    controller->AddCompletionBonus(Make<PrizeDataVO>(100, PrizeType::Tokens));
    controller->PathData()->PathName = "Renamed";
    controller->AddCompletionBonus(Make<PrizeDataVO>(50, PrizeType::Cash, true));
    controller->CompletePath((*made)[0].get());
    EXPECT_EQ((*made)[0]->closes, 1);
    // ends keeps no bonus for a completion, so this half checks the close and the events; the next
    // test reads the bonus with a listener of its own.
    EXPECT_EQ(ends->completes, 1);
    EXPECT_TRUE(ends->exits.empty());

    // An exit carries the same record; with no bonus it carries none (the inactive case).
    *ends = Ends();
    auto other = MakeController(8);
    // A bonus may be added before StartPath. The path then exits on its first load, and the 7
    // tokens arrive with that exit under "Tile 8", the name of the second controller's path.
    other->AddCompletionBonus(Make<PrizeDataVO>(7, PrizeType::Tokens));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "completed"})"));
    other->StartPath();
    WaitForEnd();
    ASSERT_EQ(ends->exitBonuses.size(), 1u);
    ASSERT_NE(ends->exitBonuses[0], nullptr);
    EXPECT_EQ(ends->exitBonuses[0]->Name(), "Tile 8");
    EXPECT_EQ(ends->exitBonuses[0]->GetTokenBonus(), 7u);
}

TEST_F(PathControllerTest, TheCompletionEventCarriesTheBonusOfBothCalls) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("lottoCard")));
    auto controller = MakeController(7);
    std::shared_ptr<PathCompletionBonusVO> bonus;
    controller->OnCompletePath().Add(
        [&bonus](Engine::Object*, const PathControllerEventArgs& args) { bonus = args.CompletionBonusData; });
    controller->StartPath();
    WaitForNodes(1);
    controller->AddCompletionBonus(Make<PrizeDataVO>(100, PrizeType::Tokens));
    controller->PathData()->PathName = "Renamed";
    controller->AddCompletionBonus(Make<PrizeDataVO>(50, PrizeType::Cash, true));
    // No node is named here, yet the completion event is raised and carries the bonus.
    controller->CompletePath(nullptr);
    ASSERT_NE(bonus, nullptr);
    // The rename fell between the two bonuses and left the record's name alone. The token bonus of
    // 150 is 100 + 50, so the Cash prize counts towards it as well.
    EXPECT_EQ(bonus->Name(), "Tile 7");
    EXPECT_EQ(bonus->CompletionBonuses().size(), 2u);
    EXPECT_EQ(bonus->GetTokenBonus(), 150u);
    EXPECT_TRUE(bonus->CheckDoubleTokenBonus());
}

TEST_F(PathControllerTest, ThreeQueuedNodesRunInLoadOrderWithOneRequestPerLoad) {
    // Path 1001 of the local game server: a game, a message, a game, then "completed".
    auto controller = MakeController(1001);
    controller->StartPath();
    WaitForNodes(1);
    ASSERT_EQ(made->size(), 1u);
    EXPECT_EQ(controller->PathData()->PathName, "Three Step Tile") << "the tile data renames the path";
    (*made)[0]->PreloadNext();
    (*made)[0]->PreloadNext();
    WaitForNodes(3);
    ASSERT_EQ(made->size(), 3u);
    // The two preloads were asked for back to back, without a wait between them. Neither was
    // merged or dropped: with the first load they make 3 requests, and the nodes queue in the
    // order of the answers.
    EXPECT_EQ(Loads(), 3u);
    EXPECT_EQ(controller->QueuedNodeCount(), 3u) << "the queue holds more than two";
    std::vector<std::string> types;
    for (const auto& node : *made)
        types.push_back(node->type);
    EXPECT_EQ(types, (std::vector<std::string>{"lottoCard", "message", "lottoCard"}));

    // At step i node i has started and the ones after it have not: completing node 0 starts node 1
    // but leaves node 2 at 0 starts.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*made)[i]->starts, 1);
        for (size_t j = i + 1; j < 3; ++j)
            EXPECT_EQ((*made)[j]->starts, 0);
        // The last node asks for the fourth load just before it completes. The "completed" answer
        // to that load is what ends the path, so it shows as an exit with PathComplete.
        if (i == 2) (*made)[i]->PreloadNext();
        (*made)[i]->Complete();
        EXPECT_EQ((*made)[i]->closes, 1);
    }
    WaitForEnd();
    EXPECT_EQ(Loads(), 4u);
    EXPECT_EQ(ends->exits, std::vector<ExitReason>{ExitReason::PathComplete});
}

TEST_F(PathControllerTest, HasStartPathErrorIsClearedByTheNextLoad) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("lottoCard")));
    server->Http().ScriptNext(LOAD_TILE, Answer::Status(500, "down"));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("message")));
    auto controller = MakeController(7);
    controller->StartPath();
    WaitForNodes(1);
    EXPECT_FALSE(controller->HasStartPathError());
    controller->LoadNextNode();
    // The 500 answer to the preload ends the path although the lottoCard node is still running.
    WaitForEnd();
    EXPECT_TRUE(controller->HasStartPathError());
    EXPECT_EQ(ends->exits, std::vector<ExitReason>{ExitReason::ExitError});
    // The flag clears as the next load starts; that load's node is not queued, the path having ended.
    controller->LoadNextNode();
    EXPECT_FALSE(controller->HasStartPathError());
    // An ignored load changes neither made nor ends, so the log line is the sign that its answer
    // has arrived. Without this wait the checks below could pass before there was anything to
    // ignore.
    RunUntilNetwork([&] { return Engine::Log::Contains("The path has ended; the load is ignored."); });
    EXPECT_FALSE(controller->HasStartPathError());
    EXPECT_EQ(made->size(), 1u);
    EXPECT_EQ(ends->count(), 1u);
}

// Once ended, a controller raises no second end event, starts no queued node and queues nothing
// more; the node that was running when a preload ended the path is closed when it reports.
TEST_F(PathControllerTest, AnEndedPathEndsOnceAndStillClosesItsRunningNode) {
    // The four answers in order: a node that runs, a node that waits behind it, the end of the
    // path, and a load that comes after the end.
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("lottoCard")));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("message")));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "expiredTile"})"));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("message")));
    auto controller = MakeController(7);
    // Watches the controller's lifetime without extending it.
    std::weak_ptr<PathController> weak = controller;
    controller->StartPath();
    WaitForNodes(1);
    auto running = (*made)[0];
    controller->LoadNextNode();
    WaitForNodes(2);
    auto waiting = (*made)[1];
    controller->LoadNextNode();
    WaitForEnd();
    ASSERT_EQ(ends->exits, std::vector<ExitReason>{ExitReason::PathExpired});
    // The node waiting behind will never start: it is closed at the end; the running one is not.
    EXPECT_EQ(waiting->closes, 1);
    EXPECT_EQ(running->closes, 0);
    // What remains queued is the running node, which still has to report; the closed one has left
    // the queue.
    EXPECT_EQ(controller->QueuedNodeCount(), 1u);

    // A later "active" load queues nothing.
    controller->LoadNextNode();
    // Two nodes and the expired tile took three loads, so this is the fourth. Its arrival at the
    // server does not yet mean that the controller has seen the answer, hence the second wait on
    // the log.
    WaitForLoads(4);
    RunUntilNetwork([&] { return Engine::Log::Contains("The path has ended; the load is ignored."); });
    EXPECT_EQ(made->size(), 2u);

    // The app lets go of the controller; it stays until its running node has reported.
    controller.reset();
    ASSERT_FALSE(weak.expired());
    running->Complete();
    EXPECT_EQ(running->closes, 1);
    EXPECT_EQ(waiting->starts, 0);
    EXPECT_EQ(ends->count(), 1u);
    // made and running still hold the node at this point, so the controller's release also shows
    // that a closed node does not keep it alive.
    EXPECT_TRUE(weak.expired());
}

TEST_F(PathControllerTest, ReportsAfterTheEndCloseButRaiseNoFurtherEvent) {
    struct Case {
        const char* name;
        void (*report)(PathController&, TestNode&);
    };
    // Four ways in which the running node can be reported as done after the path has ended, two
    // from the node and two on the controller. The lambdas capture nothing, so they convert to the
    // plain function pointer in Case.
    const Case cases[] = {
        {"node exit", [](PathController&, TestNode& n) { n.Exit(); }},
        {"node error exit", [](PathController&, TestNode& n) { n.ErrorExit(); }},
        {"ExitNode", [](PathController& c, TestNode& n) { c.ExitNode(&n); }},
        {"CompletePath", [](PathController& c, TestNode& n) { c.CompletePath(&n); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *ends = Ends();
        made->clear();
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("lottoCard")));
        // This answer goes to the preload below. It ends the path while the first node runs, which
        // leaves that node at the head for the late report.
        server->Http().ScriptNext(LOAD_TILE, Answer::Status(503, "busy"));
        auto controller = MakeController(7);
        controller->StartPath();
        WaitForNodes(1);
        controller->LoadNextNode();
        WaitForEnd();
        ASSERT_EQ(ends->exits, std::vector<ExitReason>{ExitReason::ExitError});
        c.report(*controller, *(*made)[0]);
        EXPECT_EQ((*made)[0]->closes, 1);
        // The 1 is the ExitError from the failed preload. The late report adds nothing to it, even
        // for CompletePath, but it does take the node out of the queue.
        EXPECT_EQ(ends->count(), 1u);
        EXPECT_EQ(controller->QueuedNodeCount(), 0u);
    }
}

TEST_F(PathControllerTest, AListenerOfTheExitMayStartTheNextPathAtOnce) {
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(R"({"errorCode": 0, "status": "invalidGame"})"));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("lottoCard")));
    // The app holds one controller at a time and replaces it when it starts the next path.
    auto current = std::make_shared<std::shared_ptr<PathController>>(MakeController(7));
    // The listener added below holds current, and current holds the controller that keeps the
    // listener, so they keep each other alive until the listener puts another controller in. first
    // shows whether the old one is then released, although it is replaced in the middle of its own
    // exit event.
    std::weak_ptr<PathController> first = *current;
    auto self = this;
    (*current)->OnExitPath().Add([current, self](Engine::Object*, const PathControllerEventArgs&) {
        *current = self->MakeController(8);
        (*current)->StartPath();
    });
    (*current)->StartPath();
    // WaitForNodes would not do here: it also returns at an end, and the first path's exit comes
    // before the second path has made its node.
    RunUntilNetwork([&] { return !made->empty(); });
    ASSERT_EQ(made->size(), 1u);
    EXPECT_EQ((*made)[0]->starts, 1);
    EXPECT_TRUE(first.expired()) << "the first controller went once the app let it go";
    EXPECT_EQ(ends->exits, std::vector<ExitReason>{ExitReason::InvalidGame});
    const auto received = server->Http().ReceivedOn(LOAD_TILE);
    ASSERT_EQ(received.size(), 2u);
    // The first request belongs to path 7; the second carries the id of the path that the listener
    // started.
    EXPECT_EQ(received[1].Query("id"), "8");
}

TEST_F(PathControllerTest, APlaceholderNodeCompletesAndThePathGoesOn) {
    auto table = std::make_shared<PathNodeProviderLookup>(*lookup);
    struct PlaceHolderProvider : IPathNodeProvider {
        std::shared_ptr<IPathNode> Create(const std::shared_ptr<IPathController>&,
                                          const std::shared_ptr<PathDataVO>&,
                                          const std::shared_ptr<Vexlo::Lotto::Data::INodeData>&) override {
            // This node is not listed in made. The wait below therefore goes by the queue length,
            // and (*made)[0] is the lottoCard behind the placeholder.
            return Make<PathNodePlaceHolder>("PartialWins");
        }
    };
    (*table)["partialWinMessage"] = std::make_shared<PlaceHolderProvider>();
    lookup = table;
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("partialWinMessage")));
    server->Http().ScriptNext(LOAD_TILE, Answer::Json(Active("lottoCard")));
    auto controller = MakeController(7);
    controller->StartPath();
    RunUntilNetwork([&] { return controller->QueuedNodeCount() == 1; });
    controller->LoadNextNode();
    WaitForNodes(1);
    EXPECT_EQ((*made)[0]->starts, 0);
    // Four ticks and a tenth of a second more carry the placeholder through SUBMIT and COMPLETE;
    // its completion then starts the waiting node and takes the queue from 2 to 1.
    Advance(PathNodePlaceHolder::TICK_SECONDS * 4 + 0.1);
    EXPECT_EQ((*made)[0]->starts, 1);
    EXPECT_EQ(controller->QueuedNodeCount(), 1u);
    EXPECT_EQ(ends->count(), 0u);
    EXPECT_TRUE(Engine::Log::Contains("[PathNodePlaceHolder] SUBMIT"));
    EXPECT_TRUE(Engine::Log::Contains("[PathNodePlaceHolder] COMPLETE"));
}

TEST_F(PathControllerTest, ProgressGoesToTheProgressControllerUnchanged) {
    auto controller = MakeController(7);
    auto record = Make<Vexlo::Lotto::Data::UnlockProgressVO>("tile-7", 2, 5);
    controller->UpdateProgress({record});
    // This compares pointers: the progress controller hands back the very record it was given, not
    // a copy with equal values.
    EXPECT_EQ(AppContent::Instance()->AppLobbyTileProgressController->GetProgress("tile-7"), record);
}

}  // namespace
