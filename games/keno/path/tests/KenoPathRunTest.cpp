#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "devserver/KenoSchedule.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "framework/core/Subscriber.h"
#include "framework/system/DateTime.h"
#include "games/keno/clock/KenoController.h"
#include "games/keno/clock/KenoControllerInitData.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/KenoPathStarter.h"
#include "games/keno/path/StartKenoPathCommand.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/AppContent.h"

namespace {

using Tarsil::System::DateTime;
using Vexlo::DevServer::Answer;
using Vexlo::DevServer::KenoSchedule;
using Vexlo::Keno::KenoController;
using Vexlo::Keno::KenoPathStarter;
using Vexlo::Keno::StartKenoPathCommand;
using Vexlo::Lotto::AppContent;

constexpr const char* CHECK_PATH = "/api/1.0/keno/check-path";
constexpr const char* LOAD_PATH = "/api/1.0/keno/load-path";

const int64_t DRAW = KenoSchedule::NextDraw(
    DateTime(2026, 12, 27, 18, 0, 30, Tarsil::System::DateTimeKind::Utc).ToUnixTimeMilliseconds());
const int64_t SHUTDOWN = DRAW - KenoSchedule::SHUTDOWN_BEFORE_DRAW_MILLISECONDS;

// Keno path runs on the real keno clock against the local game server, whose clock is the device's
// (which follows the stepped engine clock). The player is signed in with a full account.
class KenoPathRunTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        server->SetClock([this] { return m_DeviceMilliseconds.load(); });
        m_Publisher = Engine::Runtime::AddSystem(Engine::FramePhase::NativeMessages, [this] { Publish(); });
        AppContent::Instance()->UserData()->SetIsFullRegistered(true);
        AppContent::Instance()->PendingLocalLoadUserData->SetFullName(std::string("Robin Quill"));
        m_LobbyEnable =
            Tarsil::Util::Subscriber::Instance()->Subscribe("AppLobbyEnable", [this] { ++lobbyEnables; });
    }

    void TearDown() override {
        Tarsil::Util::Subscriber::Instance()->Unsubscribe("AppLobbyEnable", m_LobbyEnable);
        Engine::Runtime::RemoveSystem(m_Publisher);
        if (clock) clock->Dispose();
        clock.reset();
        GameServerFixture::TearDown();
    }

    void Publish() { m_DeviceMilliseconds = DateTime::UtcNow().ToUnixTimeMilliseconds(); }

    // The clock, started and answered, with the server's time at serverNowMs.
    void StartClockAt(int64_t serverNowMs, const std::string& checkAnswer = "") {
        DateTime::FollowEngineClockFrom(DateTime::FromUnixTimeMilliseconds(serverNowMs));
        Publish();
        if (!checkAnswer.empty()) server->Http().ScriptNext(CHECK_PATH, Answer::Json(checkAnswer));
        auto data = Make<Vexlo::Keno::KenoControllerInitData>();
        data->TimeForActivitiesThreshold = 5.0f;
        clock = Make<KenoController>(data);
        clock->Init();
        RunUntilNetwork([&] {
            return server->Http().CountOn(CHECK_PATH) >= 1 && clock->NextDrawTime() != DateTime::MinValue;
        });
        ASSERT_EQ(clock->NextDrawTime().ToUnixTimeMilliseconds(), DRAW);
    }

    // Starts a run the way the app does; true once it completed within the engine seconds given.
    bool Run(double seconds = 3.0) {
        const int32_t lobbies = KenoPathStarter::ShowAppLobbyCount();
        run = KenoPathStarter::StartKenoPath(clock);
        // The network first (the check, the node's load), then the engine clock for the node's play.
        RunUntilNetwork([&] {
            return KenoPathStarter::ShowAppLobbyCount() > lobbies ||
                   (run->CurrentNode() && run->CurrentNode()->Progress) || lobbyEnables > 0;
        });
        RunUntil([&] { return KenoPathStarter::ShowAppLobbyCount() > lobbies; }, seconds);
        return KenoPathStarter::ShowAppLobbyCount() == lobbies + 1;
    }

    std::atomic<int64_t> m_DeviceMilliseconds{0};
    int m_Publisher = 0;
    Engine::ListenerToken m_LobbyEnable = 0;
    int lobbyEnables = 0;
    std::shared_ptr<KenoController> clock;
    std::shared_ptr<StartKenoPathCommand> run;
};

TEST_F(KenoPathRunTest, AnUnregisteredPlayerIsTurnedAwayWithoutAskingTheServer) {
    StartClockAt(DRAW - 300'000);
    AppContent::Instance()->UserData()->SetIsFullRegistered(false);
    const int32_t lobbies = KenoPathStarter::ShowAppLobbyCount();
    run = KenoPathStarter::StartKenoPath(clock);
    EXPECT_EQ(KenoPathStarter::ShowAppLobbyCount(), lobbies + 1);
    EXPECT_EQ(lobbyEnables, 1);
    EXPECT_TRUE(Engine::Log::Contains("Keno Path Complete!"));
    Frames(10);
    EXPECT_EQ(server->Http().CountOn(CHECK_PATH), 1u);
    EXPECT_EQ(server->Http().CountOn(LOAD_PATH), 0u);
}

TEST_F(KenoPathRunTest, ACompletedPathGoesToTheWaitingTimeGame) {
    StartClockAt(DRAW - 300'000);
    server->SetCase(LOAD_PATH, "no-game");
    auto app = AppContent::Instance();
    // Its overlay never opens without screens (the screens test plays it on).
    run = KenoPathStarter::StartKenoPath(clock);
    RunUntilNetwork([&] { return run->CurrentNode() && run->CurrentNode()->Progress; });
    RunUntil([] { return Engine::Log::Contains("Keno Path Complete"); }, 3.0);
    // The run asked the clock for a fresh answer under the loader, then loaded one node.
    EXPECT_EQ(server->Http().CountOn(CHECK_PATH), 2u);
    EXPECT_EQ(server->Http().CountOn(LOAD_PATH), 1u);
    EXPECT_EQ(app->LoaderRequests().front(), AppContent::LoaderRequest::Show);
    EXPECT_TRUE(Engine::Log::Contains("StartKenoPathCommand - START"));
    EXPECT_TRUE(Engine::Log::Contains("Keno Path Complete"));
    EXPECT_FALSE(run->IsDisposed());
    EXPECT_FALSE(Engine::Log::Contains("HandleExitToKenoDraw"));
    EXPECT_FALSE(Engine::Log::Contains("HandleExitNoCardsPlayed"));
}

TEST_F(KenoPathRunTest, TheNodesFlagsChooseTheWayOut) {
    const struct {
        const char* fixtureCase;
        std::vector<const char*> logged;
    } cases[] = {
        {"cheating", {"Keno Path Cheating Detected", "HandleExitPath"}},
    };
    StartClockAt(DRAW - 300'000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixtureCase);
        Engine::Log::Clear();
        server->SetCase(LOAD_PATH, c.fixtureCase);
        server->Http().ClearReceived();
        ASSERT_TRUE(Run());
        for (const char* line : c.logged)
            EXPECT_TRUE(Engine::Log::Contains(line)) << line;
        EXPECT_FALSE(Engine::Log::Contains("Keno Path Complete\n"));
        EXPECT_EQ(server->Http().CountOn(LOAD_PATH), 1u);
    }
}

TEST_F(KenoPathRunTest, ALiveDrawingAnswerTakesTheRunToTheDrawingWhichItWaitsFor) {
    StartClockAt(DRAW - 300'000);
    server->SetCase(LOAD_PATH, "live-draw");
    const int32_t lobbies = KenoPathStarter::ShowAppLobbyCount();
    run = KenoPathStarter::StartKenoPath(clock);
    // The clock holds until the node's answer is in: frames run ahead of a busy machine's network.
    RunUntilNetwork([&] {
        return server->Http().CountOn(LOAD_PATH) >= 1 && run->CurrentNode() &&
               Engine::WebRequest::ActiveCount() == 0;
    });
    RunUntil([] { return Engine::Log::Contains("HandleExitToKenoDraw"); }, 3.0);
    EXPECT_TRUE(Engine::Log::Contains("Keno Path Live Draw"));
    // Five minutes ahead, the drawing is not loaded yet: the countdown comes first.
    Advance(1.0);
    EXPECT_EQ(server->Http().CountOn("/api/1.0/keno/load-drawing"), 0u);
    EXPECT_EQ(KenoPathStarter::ShowAppLobbyCount(), lobbies);
    EXPECT_FALSE(run->IsDisposed());
}

TEST_F(KenoPathRunTest, NodesFollowOneAnotherWhileThereIsTime) {
    // 5.5 s to the shutdown: time for one node, which takes a second.
    StartClockAt(SHUTDOWN - 5'500);
    server->SetCase(LOAD_PATH, "advertisement");
    server->Http().ScriptNext(LOAD_PATH,
                              Answer::Json(R"({"errorCode":0,"game":{"type":"advertisement"}})").Stall());
    run = KenoPathStarter::StartKenoPath(clock);
    RunUntilNetwork([&] { return server->Http().CountOn(LOAD_PATH) >= 1; });
    ASSERT_TRUE(run->CurrentNode());
    EXPECT_EQ(run->CurrentNode()->Name, "Path_0");
    Advance(1.0);
    server->Http().ReleaseStalled();
    RunUntilNetwork([&] { return Engine::Log::Contains("HandleExitToKenoDraw"); });
    EXPECT_TRUE(Engine::Log::Contains("Keno Path Time's Up"));
    EXPECT_EQ(server->Http().CountOn(LOAD_PATH), 1u);
    // Out of time, the run waits for the drawing; it goes with the player's next start.
    run->Dispose();

    // With time left, an ad is followed by the next node, counted on.
    Engine::Log::Clear();
    DateTime::FollowEngineClockFrom(DateTime::FromUnixTimeMilliseconds(DRAW - 300'000));
    Publish();
    server->Http().ClearReceived();
    server->Http().ScriptNext(LOAD_PATH, Answer::Json(R"({"errorCode":0,"game":{"type":"advertisement"}})"));
    server->SetCase(LOAD_PATH, "no-game");
    run = KenoPathStarter::StartKenoPath(clock);
    RunUntilNetwork([&] {
        return server->Http().CountOn(LOAD_PATH) >= 2 && run->CurrentNode() &&
               run->CurrentNode()->IsPathComplete;
    });
    EXPECT_EQ(run->CurrentNode()->Name, "Path_1");
    RunUntil([&] { return Engine::Log::Contains("Keno Path Complete"); }, 2.0);
    EXPECT_TRUE(Engine::Log::Contains("Keno Path Complete"));
    EXPECT_FALSE(Engine::Log::Contains("Keno Path Time's Up"));
}

TEST_F(KenoPathRunTest, TooLateWithACardPlayedGoesStraightToTheDrawing) {
    // Ten seconds to the draw: the drawing loads at once, without the countdown (this test shows no
    // screens, so the run ends with the load).
    auto answer = nlohmann::json::parse(KenoSchedule::CheckPathAnswer(DRAW - 10'000));
    answer["progressBar"]["items"][0]["completed"] = true;
    StartClockAt(DRAW - 10'000, answer.dump());
    server->Http().ScriptNext(CHECK_PATH, Answer::Json(answer.dump()));
    ASSERT_TRUE(Run());
    EXPECT_EQ(clock->CardIndex(), 1);
    EXPECT_TRUE(Engine::Log::Contains("HandleExitToKenoDraw"));
    EXPECT_EQ(server->Http().CountOn(LOAD_PATH), 0u);
    EXPECT_EQ(server->Http().CountOn("/api/1.0/keno/load-drawing"), 1u);
}

TEST_F(KenoPathRunTest, TooLateWithNoCardTheDialogEndsTheRunBackInTheLobby) {
    StartClockAt(SHUTDOWN - 3'000);
    auto app = AppContent::Instance();
    const int32_t lobbies = KenoPathStarter::ShowAppLobbyCount();
    const size_t dialogs = app->DialogRequests().size();
    run = KenoPathStarter::StartKenoPath(clock);
    RunUntilNetwork([&] { return app->DialogRequests().size() > dialogs; });
    ASSERT_EQ(app->DialogRequests().size(), dialogs + 1);
    EXPECT_FALSE(app->IsViewLottoLoaderShown());
    const auto vo = app->DialogRequests().back().vo;
    EXPECT_EQ(app->DialogRequests().back().overrideGroup, std::nullopt);
    EXPECT_EQ(vo->MessageKey,
              "Looks like you didn't play, Robin!\nThat's okay – The next round begins shortly!");
    EXPECT_EQ(vo->HeaderKey, app->LocaleManager->GetCopy("CP_LIVE_DRAWING_REWARD_HEADER"));
    EXPECT_EQ(server->Http().CountOn(LOAD_PATH), 0u);
    EXPECT_EQ(KenoPathStarter::ShowAppLobbyCount(), lobbies);
    EXPECT_EQ(lobbyEnables, 0);

    // The player goes back: the lobby takes taps again and the run is over, so the lobby comes back.
    std::weak_ptr<StartKenoPathCommand> first = run;
    run.reset();
    vo->ActionCallbackOne();
    EXPECT_EQ(lobbyEnables, 1);
    EXPECT_TRUE(Engine::Log::Contains("HandleShowModalComplete after HandleExitNoCardsPlayed"));
    EXPECT_EQ(KenoPathStarter::ShowAppLobbyCount(), lobbies + 1);
    EXPECT_TRUE(first.expired());

    // A later start is a run of its own, the only one.
    run = KenoPathStarter::StartKenoPath(clock);
    RunUntilNetwork([&] { return app->DialogRequests().size() > dialogs + 1; });
    app->DialogRequests().back().vo->ActionCallbackOne();
    EXPECT_EQ(KenoPathStarter::ShowAppLobbyCount(), lobbies + 2);
}

}  // namespace
