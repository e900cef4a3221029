/*
 * Runs path nodes through load, start, exit and close, and checks the order of their hooks and
 * events. Most tests go through StartPathWith, which builds a controller around a canned load-tile
 * answer, runs it until its node exists, and leaves the node in made and the exit reasons in
 * exits. Both lists are shared with the provider and the exit listener, so a test that starts a
 * second path must clear them first. The placeholder and texture tests make their nodes directly,
 * without a controller. The texture test also needs a running local server and a cache group set
 * up before any node loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/caching/TextureManager.h"
#include "assets/management/AssetManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "framework/locale/LocaleManager.h"
#include "path/data/CachedImageVO.h"
#include "path/engine/AppLobbyTileProgressController.h"
#include "path/engine/NullCheckPathServiceProvider.h"
#include "path/engine/PathController.h"
#include "path/engine/PathNodePlaceHolder.h"
#include "path/engine/PathScreens.h"
#include "path/engine/tests/PathTestNodes.h"
#include "path/load/AppLobbyTileLoadPathServiceProvider.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::PathDataVO;
using namespace Vexlo::Lotto::Path;
using Vexlo::Testing::TestNode;
using Vexlo::Testing::TestNodeProvider;

// Paths answered by their canned load-tile answer: no network.
class PathNodeTest : public Engine::Testing::EngineTest {
protected:
    using Nodes = std::vector<std::shared_ptr<TestNode>>;

    void SetUp() override {
        EngineTest::SetUp();
        auto app = AppContent::Instance();
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        // The provider gets this same list, so nodes made deep inside the controller can be
        // reached from the test.
        made = std::make_shared<Nodes>();
    }

    // A path whose one node is a test node, started and run to its node.
    std::shared_ptr<PathController> StartPathWith(bool manualLoad) {
        auto path = Make<PathDataVO>(3, std::string("Tile"), std::nullopt, std::nullopt, false);
        // The type in the answer is the key under which the table below holds the provider; the
        // two must match for the node to be made.
        path->MockLoadTileResponse = R"({"errorCode": 0, "status": "active", "type": "node"})";
        auto table = std::make_shared<PathNodeProviderLookup>();
        (*table)["node"] = Make<TestNodeProvider>("node", made, manualLoad);
        auto controller = Make<PathController>(path, std::make_shared<NullCheckPathServiceProvider>(),
                                               std::make_shared<AppLobbyTileLoadPathServiceProvider>(path),
                                               AppContent::Instance()->AppLobbyTileProgressController, table,
                                               Vexlo::Lotto::Data::PathControllerTrackingEventVO());
        // A lambda cannot capture a member by name, so the pointer is copied to a local. The
        // listener then shares the list itself and does not depend on the fixture.
        auto exits = this->exits;
        controller->OnExitPath().Add([exits](Engine::Object*, const PathControllerEventArgs& args) {
            exits->push_back(args.ExitReason);
        });
        controller->StartPath();
        // The node does not have to exist when StartPath returns; two frames are allowed for it to
        // appear. Callers index the list at 0 right afterwards, and the count of exactly one is
        // why made has to be empty before this call.
        Frames(2);
        EXPECT_EQ(made->size(), 1u);
        return controller;
    }

    std::shared_ptr<Nodes> made;
    std::shared_ptr<std::vector<ExitReason>> exits = std::make_shared<std::vector<ExitReason>>();
};

TEST_F(PathNodeTest, AStartBeforeTheLoadingEndsShowsTheWaitOnceThenStartsOnce) {
    // The manual command keeps the loading sequence open, so the controller's start finds the node
    // still loading and only the waiting hook runs.
    auto controller = StartPathWith(true);
    auto node = (*made)[0];
    EXPECT_EQ(node->beforeLoadComplete, 1);
    EXPECT_EQ(node->starts, 0);
    // Completing the last loading command releases the start that was held back, inside this call:
    // starts goes from 0 to 1 before another frame runs.
    node->loading->Finish();
    EXPECT_EQ(node->starts, 1);
    // The extra frames would expose a hook that runs again later.
    Frames(3);
    EXPECT_EQ(node->beforeLoadComplete, 1);
    EXPECT_EQ(node->starts, 1);
}

TEST_F(PathNodeTest, AStartAfterTheLoadingRunsInternalStartAtOnce) {
    // An empty loading sequence completes inside Load, so the controller's start runs the node.
    auto controller = StartPathWith(false);
    auto node = (*made)[0];
    EXPECT_EQ(node->loads, 1);
    EXPECT_EQ(node->beforeLoadComplete, 0);
    EXPECT_EQ(node->starts, 1);
}

TEST_F(PathNodeTest, AStartAfterAnErrorExitReportsTheErrorAgainAndRunsNoHook) {
    auto controller = StartPathWith(true);
    auto node = (*made)[0];
    int errors = 0;
    node->OnNodeErrorExit().Add([&errors] { ++errors; });
    // The loading is still open here, so the error ends a node that was waiting and had not yet
    // started.
    node->ErrorExit();
    EXPECT_EQ(errors, 1);
    // A start after the error does not resume the loading or the wait. It raises the error event a
    // second time, so errors goes from 1 to 2 while both hook counts stay as they were.
    node->Start();
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(node->beforeLoadComplete, 1) << "only the controller's first start showed the wait";
    EXPECT_EQ(node->starts, 0);
}

TEST_F(PathNodeTest, TheTrackingNameReplacesEveryToken) {
    auto controller = StartPathWith(false);
    auto node = (*made)[0];
    struct Case {
        const char* name;
        const char* event;
        const char* expected;
    };
    // Until a tracking name is set, the token becomes Unset_PathNodeAbstract, so an event name
    // never carries the raw token by default.
    EXPECT_EQ(node->Replace("Gameplay_{TRACKING_NAME}_Start"), "Gameplay_Unset_PathNodeAbstract_Start");
    node->SetLeanplumTrackingName("LottoCard");
    const Case cases[] = {
        {"one token", "Gameplay_{TRACKING_NAME}_Start", "Gameplay_LottoCard_Start"},
        {"two tokens", "{TRACKING_NAME}-{TRACKING_NAME}", "LottoCard-LottoCard"},
        {"no token", "Gameplay_Start", "Gameplay_Start"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(node->Replace(c.event), c.expected) << c.name;
    // A name that holds the token itself is not replaced again.
    node->SetLeanplumTrackingName("{TRACKING_NAME}");
    // The token is swapped for identical text, so the result equals the input. A replacement that
    // searched again from the start would find the token anew each time and not end.
    EXPECT_EQ(node->Replace("a{TRACKING_NAME}b"), "a{TRACKING_NAME}b");
}

TEST_F(PathNodeTest, BothStandardExitFlowsShowTheErrorDialogThenEndThePath) {
    struct Case {
        const char* name;
        void (TestNode::*flow)();
        const char* logLine;
    };
    // The flows are held as member function pointers so that both go through the same checks; only
    // the log line differs.
    const Case cases[] = {
        {"error", &TestNode::ErrorExitFlow, "ExecuteErrorExitFlow();"},
        {"unrecognized status", &TestNode::UnrecognizedStatusExitFlow,
         "ExecuteUnrecognizedStatusExitFlow();"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture's lists. Without clearing them, the second StartPathWith
        // would count two nodes and the exit comparison would see the first case's reason as well.
        exits->clear();
        made->clear();
        auto controller = StartPathWith(false);
        auto node = (*made)[0];
        // Requests from the earlier case may still be in the list, so the test compares against
        // the count before the flow and not against 1.
        const size_t before = AppContent::Instance()->DialogRequests().size();
        ((*node).*c.flow)();
        EXPECT_TRUE(Engine::Log::Contains(c.logLine));
        ASSERT_EQ(AppContent::Instance()->DialogRequests().size(), before + 1);
        const auto dialog = AppContent::Instance()->DialogRequests().back().vo;
        EXPECT_EQ(dialog->HeaderKey, "ERROR");
        EXPECT_EQ(dialog->MessageKey, "There was an error.");
        // The test stops here if the dialog cannot be closed, since the close callback called
        // below is what lets the path go on.
        ASSERT_TRUE(dialog->ShouldShowCloseBtn);
        EXPECT_TRUE(exits->empty()) << "the path waits for the dialog";
        // This stands in for the player closing the dialog. The exit reason is reported and the
        // node closed within the call, so both can be checked without running frames.
        dialog->ActionCallbackClose();
        EXPECT_EQ(*exits, std::vector<ExitReason>{ExitReason::NodeRequestedExit});
        EXPECT_EQ(node->closes, 1);
    }
}

TEST_F(PathNodeTest, TheErrorDialogComesFromTheErrorModalFactory) {
    // The factory runs later, inside the exit flow. The outer pointer is shared with it, so the
    // command it stores there becomes visible to the test, which can then finish it.
    auto modal = std::make_shared<std::shared_ptr<Vexlo::Testing::ManualCommand>>();
    PathScreens::ErrorModalCommand = [modal] {
        *modal = Make<Vexlo::Testing::ManualCommand>();
        return std::shared_ptr<Tarsil::Command::ICommand>(*modal);
    };
    auto controller = StartPathWith(false);
    (*made)[0]->ErrorExitFlow();
    ASSERT_NE(*modal, nullptr);
    // A command from the factory takes the place of the application's dialog request, and the path
    // now waits for that command to complete.
    EXPECT_TRUE(AppContent::Instance()->DialogRequests().empty());
    EXPECT_TRUE(exits->empty());
    (*modal)->Finish();
    EXPECT_EQ(*exits, std::vector<ExitReason>{ExitReason::NodeRequestedExit});
}

TEST_F(PathNodeTest, ThePlaceholderSubmitsAtTheSecondTickCompletesAtTheFourthAndClosesCleanly) {
    auto node = Make<PathNodePlaceHolder>("PartialWins");
    int submits = 0, completes = 0;
    node->OnNodeSubmitComplete().Add([&submits] { ++submits; });
    node->OnNodeComplete().Add([&completes] { ++completes; });
    EXPECT_NO_THROW(node->Load());
    EXPECT_NO_THROW(node->Start());
    EXPECT_TRUE(Engine::Log::Contains("[PathNodePlaceHolder] Name:PartialWins, Game:"));
    // The checks fall at 1.05, 2.05, 4.05 and 7.05 seconds after the start. With one tick a
    // second, the first sees one tick and no submit, the second sees the submit, and the third
    // sees the completion at tick four. The extra 0.05 keeps each check clear of a tick's edge.
    Advance(1.05);
    EXPECT_EQ(submits, 0);
    Advance(1.0);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(completes, 0);
    Advance(2.0);
    EXPECT_EQ(completes, 1);
    // Three more seconds pass to show that neither event is raised twice.
    Advance(3.0);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_NO_THROW(node->Close());

    // Closed before it completes, it completes never.
    auto closed = Make<PathNodePlaceHolder>("PartialWins");
    int closedCompletes = 0;
    closed->OnNodeComplete().Add([&closedCompletes] { ++closedCompletes; });
    closed->Start();
    // This lies between the first and second tick. The five seconds after the close reach 6.5,
    // well past the fourth tick, where the completion would have come.
    Advance(1.5);
    closed->Close();
    Advance(5.0);
    EXPECT_EQ(closedCompletes, 0);
}

}  // namespace

namespace {

TEST_F(PathNodeTest, TexturesLoadThroughTheContextsTextureManagerAndAnEmptyAddressLoadsNothing) {
    // Declared before the server so that it is destroyed after it. Files written under the
    // persistent data path land in this directory and do not carry over to other tests.
    Engine::Testing::TempDir dir;
    Engine::FileSystem::SetPersistentDataPath(dir.str());
    Vexlo::DevServer::GameServer server;
    ASSERT_TRUE(server.Start());
    auto app = AppContent::Instance();
    app->Init();
    // The group name must be the one TestNode passes to LoadTexture.
    Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
        "CG_PathTest", Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
        Tarsil::Caching::CachingConstants::EXPIRY_NONE(), false);

    // A missing address and an empty one are treated alike: nothing joins the loading sequence, so
    // the start goes through in the same call.
    for (const std::optional<std::string>& address :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto node = Make<TestNode>(nullptr, "node", nullptr, false);
        node->textureUrl = address;
        node->Load();
        node->Start();
        EXPECT_EQ(node->starts, 1) << "nothing to wait for";
        node->ReleaseOwnTexture();  // ignored
        node->Dispose();
    }

    const std::string url = server.BaseURL() + "media/tiles/tile.png";
    // A null controller is enough here, because the texture manager comes from the application
    // context.
    auto node = Make<TestNode>(nullptr, "node", nullptr, false);
    EXPECT_EQ(node->TextureManager(), app->TextureManager());
    node->textureUrl = url;
    node->Load();
    node->Start();
    EXPECT_EQ(node->starts, 0) << "the start waits for the texture";
    // The start was asked for before the texture arrived and is not repeated; the loop runs until
    // the held start comes through by itself.
    RunUntilNetwork([&] { return node->starts == 1; });
    // This tells a real download from the default image, which could also have let the start go
    // on.
    EXPECT_FALSE(app->TextureManager()->GetTexture(url)->IsDefaultImage());
    // Loading a texture does not create the image lookup; it stays null until it is asked for.
    EXPECT_FALSE(node->HasImageLookup());
    node->MakeImageLookup();
    EXPECT_TRUE(node->HasImageLookup());
    node->ReleaseOwnTexture();
    node->Dispose();
    Engine::Runtime::Reset();
    server.Stop();
}

}  // namespace
