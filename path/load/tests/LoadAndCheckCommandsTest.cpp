/*
 * Checks the path load and check commands and the answers they read. A command test adds its
 * listeners, executes, lets the network or some frames run, and then looks at what the listeners
 * recorded; a load with a canned answer needs no waiting. Server answers are scripted by endpoint
 * or left to the dev server. The last test skips the commands and reads answer records straight
 * from JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/SceneObject.h"
#include "framework/data/SerializationUtil.h"
#include "games/keno/records/LoadKenoPathSRVO.h"
#include "games/lotto/records/LoadLottoPathSRVO.h"
#include "path/data/GameDataVO.h"
#include "path/engine/NullCheckPathServiceProvider.h"
#include "path/load/AppLobbyTileLoadPathServiceProvider.h"
#include "path/load/GiftPackPathServiceProvider.h"
#include "path/load/KenoLoadPathServiceProvider.h"
#include "path/load/LoadBonusScratchPathSRVO.h"
#include "path/load/LottoCheckPathServiceProvider.h"
#include "path/load/LottoLoadPathServiceProvider.h"
#include "server/net/tests/GameServerFixture.h"

namespace {

using Tarsil::Command::CommandStateEnum;
using Tarsil::Data::SerializationUtil;
using Vexlo::DevServer::Answer;
using namespace Vexlo::Lotto::Data;
using namespace Vexlo::Lotto::Path;

// Used both to script the next answer and to count the requests that arrived.
constexpr char LOAD_TILE[] = "/api/2.0/lotto/load-tile";

// The AtComplete texts are copies taken inside the handler, so they show the path as it was when
// the event was raised, not as it ended up.
struct Heard {
    int completes = 0, failures = 0;
    std::optional<std::string> status, type, pathNameAtComplete, orientationAtComplete;
};

class LoadAndCheckCommandsTest : public Vexlo::Testing::GameServerFixture {
protected:
    // "Old" and "portrait" are the starting values that the load tests compare against to see
    // whether an answer changed the path.
    std::shared_ptr<PathDataVO> Tile() {
        return Make<PathDataVO>(12, std::string("Old"), std::nullopt, std::string("portrait"), false);
    }

    // Runs one load of the provider's command, recording what its listener reads in its handler.
    std::shared_ptr<Heard> Load(ILoadPathServiceProvider& provider, const std::shared_ptr<PathDataVO>& path,
                                std::weak_ptr<ILoadPathCommand>* keep = nullptr) {
        // Shared with the listeners, which may live as long as the command and so perhaps longer
        // than this call.
        auto heard = std::make_shared<Heard>();
        auto command = provider.Create();
        // A weak pointer lets the caller see whether the command is gone without keeping it alive.
        if (keep) *keep = command;
        command->OnLoadPathComplete().Add([heard, path](Engine::Object* sender, const Engine::EventArgs&) {
            auto* load = dynamic_cast<ILoadPathCommand*>(sender);
            ++heard->completes;
            heard->status = load->Status();
            heard->type = load->Type();
            heard->pathNameAtComplete = path->PathName;
            heard->orientationAtComplete = path->Orientation;
        });
        command->OnLoadPathFailure().Add([heard] { ++heard->failures; });
        command->AsCommand().Execute();
        // Drops the test's last strong pointer while the load is still running, so the command has
        // to keep itself alive until it reports.
        command.reset();
        // Counting both outcomes ends the wait on a failure too, and the caller's expectations
        // then show which one it was.
        RunUntilNetwork([heard] { return heard->completes + heard->failures > 0; });
        return heard;
    }
};

TEST_F(LoadAndCheckCommandsTest, TheTileLoadUpdatesThePathBeforeItsEventAndTypesTheNodeByTemplate) {
    struct Case {
        const char* name;
        std::string body;
        const char* type;
        const char* pathName;
        const char* orientation;
    };
    // The template "match7of25" beats the type "scratchCard", and without a template the type
    // stands. With no tile data the path keeps "Old" and "portrait". With tile data, an empty name
    // keeps "Old", but a missing orientation turns "portrait" into "landscape".
    const Case cases[] = {
        {"template wins",
         R"({"errorCode": 0, "status": "active", "type": "scratchCard", "gameData": {"template": "match7of25"},
             "tileData": {"id": 12, "name": "New", "orientation": "landscape"}})",
         "match7of25", "New", "landscape"},
        {"type without a template",
         R"({"errorCode": 0, "status": "active", "type": "lottoCard", "gameData": {}})", "lottoCard", "Old",
         "portrait"},
        {"tile data without texts", R"({"errorCode": 0, "status": "completed", "tileData": {"name": ""}})",
         "", "Old", "landscape"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = Tile();
        AppLobbyTileLoadPathServiceProvider provider(path);
        // Scripted before the load starts, because it answers the next request on that endpoint.
        server->Http().ScriptNext(LOAD_TILE, Answer::Json(c.body));
        std::weak_ptr<ILoadPathCommand> command;
        auto heard = Load(provider, path, &command);
        EXPECT_EQ(heard->completes, 1);
        EXPECT_EQ(heard->failures, 0);
        // A type of none and an empty one both pass as "", which the last case relies on.
        EXPECT_EQ(heard->type.value_or(""), c.type);
        EXPECT_EQ(heard->pathNameAtComplete, c.pathName);
        EXPECT_EQ(heard->orientationAtComplete, c.orientation);
        EXPECT_TRUE(command.expired()) << "the command lets itself go once it has completed";
    }
}

TEST_F(LoadAndCheckCommandsTest, AFailedLoadRaisesOnlyItsFailureAndSetsNothing) {
    auto path = Tile();
    GiftPackPathServiceProvider provider(path);
    // The answer carries a status, a type and a new name beside the error code, so the checks
    // below can tell that none of them was taken over.
    server->Http().ScriptNext(LOAD_TILE,
                              Answer::Json(R"({"errorCode": 5, "status": "active", "type": "lottoCard",
                                                         "tileData": {"name": "New"}})"));
    auto command = provider.Create();
    int completes = 0, failures = 0;
    // Starts as a text so that none can come only from the handler having read it.
    std::optional<std::string> status = "unset";
    command->OnLoadPathComplete().Add([&completes] { ++completes; });
    command->OnLoadPathFailure().Add([&](Engine::Object* sender, const Engine::EventArgs&) {
        ++failures;
        status = dynamic_cast<ILoadPathCommand*>(sender)->Status();
    });
    command->AsCommand().Execute();
    RunUntilNetwork([&] { return failures > 0; });
    // Extra frames give a late completion or a second failure the chance to show up before the
    // counts are checked.
    Frames(3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(status, std::nullopt);
    EXPECT_EQ(path->PathName, "Old");
    // The test still holds the command, so its state and listeners can be read after it has
    // disposed itself.
    EXPECT_EQ(command->AsCommand().State(), CommandStateEnum::DISPOSED);
    EXPECT_FALSE(command->OnLoadPathFailure().HasListeners()) << "its listeners went with it";
}

TEST_F(LoadAndCheckCommandsTest, ACannedAnswerLoadsInTheSameTurnWithoutTheServer) {
    auto path = Tile();
    // The canned answer sits on the path, not on the provider or the server.
    path->MockLoadTileResponse =
        R"({"errorCode": 0, "status": "invalidTime", "errorImagePath": "late.png", "tileData": {"name": "Mock"}})";
    AppLobbyTileLoadPathServiceProvider provider(path);
    auto command = provider.Create();
    int completes = 0;
    std::optional<std::string> image;
    command->OnLoadPathComplete().Add([&](Engine::Object* sender, const Engine::EventArgs&) {
        ++completes;
        image = dynamic_cast<ILoadPathCommand*>(sender)->ErrorImagePath();
    });
    command->AsCommand().Execute();
    // No frame or network wait comes between Execute and this check, so the event must have been
    // raised inside Execute.
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(image, "late.png");
    EXPECT_EQ(command->Status(), "invalidTime") << "disposal keeps the results";
    EXPECT_EQ(path->PathName, "Mock");
    // The request count proves that the answer did not come from the server.
    EXPECT_EQ(server->Http().CountOn(LOAD_TILE), 0u);

    // A canned answer that does not read fails the load.
    path->MockLoadTileResponse = "not json";
    // The provider shares the path, so a new command from it sees the changed canned answer.
    auto broken = provider.Create();
    int failures = 0;
    broken->OnLoadPathFailure().Add([&failures] { ++failures; });
    broken->AsCommand().Execute();
    EXPECT_EQ(failures, 1);
}

TEST_F(LoadAndCheckCommandsTest, TheNullCheckReportsOnceAFrameLaterThenReleasesItselfAndItsTimer) {
    NullCheckPathServiceProvider provider;
    auto check = provider.Create();
    EXPECT_TRUE(check->IsPathActive()) << "active before it runs";
    int completes = 0;
    // Starts false, so the later true must come from the handler.
    bool active = false;
    check->OnCheckPathComplete().Add([&](Engine::Object* sender, const Engine::EventArgs&) {
        ++completes;
        active = dynamic_cast<ICheckPathCommand*>(sender)->IsPathActive();
    });
    std::weak_ptr<ICheckPathCommand> weak = check;
    check->AsCommand().Execute();
    // With the strong pointer gone, the check lives on by itself until its frame, and the weak one
    // shows when it ends.
    check.reset();
    EXPECT_EQ(completes, 0) << "never inside Execute";
    // The timer is found by its scene object's name, so renaming that object breaks this check and
    // the one after the report.
    ASSERT_NE(Engine::SceneObject::Find("[UH] - CheckPathCommandNull"), nullptr);
    Frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(active);
    // More frames show that the report is not repeated and leave time for the command and its
    // timer to go.
    Frames(5);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(weak.expired()) << "a reported check completes and lets itself go";
    EXPECT_EQ(Engine::SceneObject::Find("[UH] - CheckPathCommandNull"), nullptr) << "its timer goes with it";

    // Disposed before its frame, it never reports.
    auto early = provider.Create();
    int earlyCompletes = 0;
    early->OnCheckPathComplete().Add([&earlyCompletes] { ++earlyCompletes; });
    early->AsCommand().Execute();
    // The cast to a reference throws std::bad_cast if the command is not disposable, so the test
    // fails rather than skip the disposal.
    dynamic_cast<Tarsil::Core::IDisposable&>(early->AsCommand()).Dispose();
    Frames(3);
    EXPECT_EQ(earlyCompletes, 0);
}

TEST_F(LoadAndCheckCommandsTest, TheServerCheckReportsAnInactivePathAfterASuccessfulCall) {
    LottoCheckPathServiceProvider provider;
    auto check = provider.Create();
    int completes = 0;
    // Starts true, the opposite of the expected result, so a handler that never ran cannot pass
    // for an inactive path.
    bool active = true;
    check->OnCheckPathComplete().Add([&](Engine::Object* sender, const Engine::EventArgs&) {
        ++completes;
        active = dynamic_cast<ICheckPathCommand*>(sender)->IsPathActive();
    });
    // Nothing is scripted here, so the dev server's own answer is used; the request count below
    // confirms that one call went out.
    check->AsCommand().Execute();
    RunUntilNetwork([&] { return completes > 0; });
    EXPECT_FALSE(active);
    EXPECT_EQ(server->Http().CountOn("/api/2.0/lotto/check-lotto-path"), 1u);
}

TEST_F(LoadAndCheckCommandsTest, TheLottoLoadSetsOnlyItsNodeAndTheKenoLoadRaisesNoEvent) {
    LottoLoadPathServiceProvider lotto;
    auto command = lotto.Create();
    int completes = 0, failures = 0;
    std::shared_ptr<INodeData> node;
    std::optional<std::string> status = "unset";
    command->OnLoadPathComplete().Add([&](Engine::Object* sender, const Engine::EventArgs&) {
        ++completes;
        // Node and status are read inside the handler. The shared pointer keeps the node for the
        // checks that follow.
        node = dynamic_cast<ILoadPathCommand*>(sender)->Node();
        status = dynamic_cast<ILoadPathCommand*>(sender)->Status();
    });
    command->OnLoadPathFailure().Add([&failures] { ++failures; });
    EXPECT_EQ(command->Node(), nullptr);
    command->AsCommand().Execute();
    RunUntilNetwork([&] { return completes + failures > 0; });
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(failures, 0);
    ASSERT_NE(node, nullptr);
    // The lotto load leaves the status unset even on success, so callers have to go by the node.
    EXPECT_EQ(status, std::nullopt);
    EXPECT_EQ(server->Http().CountOn("/api/2.0/lotto/load-lotto-path"), 1u);

    KenoLoadPathServiceProvider keno;
    auto quiet = keno.Create();
    int heard = 0;
    quiet->OnLoadPathComplete().Add([&heard] { ++heard; });
    quiet->OnLoadPathFailure().Add([&heard] { ++heard; });
    quiet->AsCommand().Execute();
    // With no event to wait for, the command's state marks the end. The test keeps its pointer so
    // that state and node stay readable.
    RunUntilNetwork([&] { return quiet->AsCommand().State() == CommandStateEnum::DISPOSED; });
    EXPECT_EQ(heard, 0);
    EXPECT_NE(quiet->Node(), nullptr);
}

TEST_F(LoadAndCheckCommandsTest, APathLoadAnswerReadsItsPayloadOnlyOnCodeZero) {
    struct Case {
        const char* name;
        const char* json;
        bool iwe, minipathIwe, partialWins, bonus;
        const char* gameName;
        size_t progressItems;
    };
    // The second case sends a number and a text where objects belong and still gets an empty node
    // and bar. The cases with codes 310 and 105 send a payload that must be ignored: each raises
    // its own flag, and the name "G" does not arrive.
    const Case cases[] = {
        {"code 0", R"({"errorCode": 0, "game": {"name": "G"}, "progressBar": {"type": "Day", "items": [{}]},
                      "partialWin": {}, "bonusPlayAllowed": true})",
         false, false, true, true, "G", 1},
        {"code 0 without payload", R"({"errorCode": 0, "game": 3, "progressBar": "x"})", false, false, false,
         false, nullptr, 0},
        {"code 310",
         R"({"errorCode": 310, "game": {"name": "G"}, "partialWin": {}, "bonusPlayAllowed": true})", true,
         false, false, false, nullptr, 0},
        {"code 105", R"({"errorCode": 105, "game": {"name": "G"}})", false, true, false, false, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The keno answer stands in for the shared base, which is abstract because of its
        // maintenance check.
        auto answer = SerializationUtil::DeserializeFromJSONString<LoadKenoPathSRVO>(c.json);
        EXPECT_EQ(answer->HadInstantWinError(), c.iwe);
        EXPECT_EQ(answer->HadMinipathInstantWinError(), c.minipathIwe);
        EXPECT_EQ(answer->HasPartialWins(), c.partialWins);
        EXPECT_EQ(answer->BonusPlayAllowed, c.bonus);
        ASSERT_NE(answer->Node, nullptr);
        // A null gameName in the table means that the element is expected to have no name.
        EXPECT_EQ(answer->Node->Name(), c.gameName ? std::optional<std::string>(c.gameName) : std::nullopt);
        ASSERT_NE(answer->Progress, nullptr);
        EXPECT_EQ(answer->Progress->Items.size(), c.progressItems);
        // An empty bar must also have the empty type; the case with one item leaves its type
        // unchecked.
        if (!c.progressItems) {
            EXPECT_EQ(answer->Progress->Type, "");
        }
    }

    struct Maintenance {
        int32_t code;
        bool keno, lotto;
    };
    // The same code means different things to different calls: 102 is maintenance for lotto alone,
    // 104 for keno alone, and the bonus scratch answer reports it for none of the three codes.
    for (const auto& m :
         {Maintenance{0, false, false}, Maintenance{102, false, true}, Maintenance{104, true, false}}) {
        SCOPED_TRACE(m.code);
        const std::string json = R"({"errorCode": )" + std::to_string(m.code) + "}";
        // Held as base pointers, so the calls below go through the virtual method as they do for
        // code that knows just the base.
        std::shared_ptr<LoadPathSRVO> keno =
            SerializationUtil::DeserializeFromJSONString<LoadKenoPathSRVO>(json);
        std::shared_ptr<LoadPathSRVO> lotto =
            SerializationUtil::DeserializeFromJSONString<LoadLottoPathSRVO>(json);
        std::shared_ptr<LoadPathSRVO> bonus =
            SerializationUtil::DeserializeFromJSONString<LoadBonusScratchPathSRVO>(json);
        EXPECT_EQ(keno->HadMaintenanceError(), m.keno);
        EXPECT_EQ(lotto->HadMaintenanceError(), m.lotto);
        EXPECT_FALSE(bonus->HadMaintenanceError());
    }
    // Compares pointers, not contents: two calls must give the same object.
    EXPECT_EQ(LoadPathSRVO::NullResponse(), LoadPathSRVO::NullResponse());
    EXPECT_FALSE(LoadPathSRVO::NullResponse()->HadMaintenanceError());
    // Code 310 sets the first flag and leaves the node empty, so the expected text borrows a new
    // empty element's own text instead of spelling it out.
    EXPECT_EQ(
        SerializationUtil::DeserializeFromJSONString<LoadLottoPathSRVO>(R"({"errorCode": 310})")->ToString(),
        "[LoadPathSRVO: HadIWEError=True, HadMinipathIWEError=False, Game=" +
            Make<PathElementDataVO>()->ToString() + "]");
}

}  // namespace
