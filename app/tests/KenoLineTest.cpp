/*
 * Puts a real keno clock at chosen moments before a draw and compares, character for character,
 * what the run's keno line prints. Both sides share one millisecond count: the engine's frames
 * write it and the local server reads it as its time. A test calls StartClockAt to set the moment
 * and wait for the server's first answer, then Look to run the line once and take its output.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "app/KenoLine.h"
#include "devserver/GameServer.h"
#include "devserver/KenoSchedule.h"
#include "engine/core/Runtime.h"
#include "framework/system/DateTime.h"
#include "games/keno/clock/KenoController.h"
#include "games/keno/clock/KenoControllerInitData.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/AppContent.h"

namespace {

using Tarsil::System::DateTime;
using Vexlo::DevServer::KenoSchedule;
using Vexlo::Keno::KenoController;
using Vexlo::Lotto::AppContent;

// 18:20 UTC on a winter day: 1:20 PM Eastern.
const int64_t DRAW = KenoSchedule::NextDraw(
    DateTime(2026, 12, 27, 18, 0, 30, Tarsil::System::DateTimeKind::Utc).ToUnixTimeMilliseconds());

// The run's keno line against the real keno clock, answered by the local game server whose clock
// is the device's.
class KenoLineTest : public Vexlo::Testing::GameServerFixture {
protected:
    // The server's clock callback reads the atomic copy and leaves DateTime alone; the system
    // added here refreshes that copy from the device time as frames run.
    void SetUp() override {
        GameServerFixture::SetUp();
        server->SetClock([this] { return m_DeviceMilliseconds.load(); });
        m_Publisher = Engine::Runtime::AddSystem(Engine::FramePhase::NativeMessages, [this] {
            m_DeviceMilliseconds = DateTime::UtcNow().ToUnixTimeMilliseconds();
        });
    }
    // The publisher captures this fixture, so it is removed before the fixture goes. Clearing the
    // shared AppContent lets the next test start without a clock.
    void TearDown() override {
        Engine::Runtime::RemoveSystem(m_Publisher);
        if (auto clock = AppContent::Instance()->KenoController()) clock->Dispose();
        AppContent::Instance()->SetKenoController(nullptr);
        GameServerFixture::TearDown();
    }

    // The app's keno clock, started with the device (and server) clock at the given moment and
    // answered once.
    std::shared_ptr<KenoController> StartClockAt(int64_t nowMs) {
        // Both times are set before Init, so the first request is already answered for nowMs; the
        // publisher would only catch up on a later frame.
        DateTime::FollowEngineClockFrom(DateTime::FromUnixTimeMilliseconds(nowMs));
        m_DeviceMilliseconds = nowMs;
        if (auto old = AppContent::Instance()->KenoController()) old->Dispose();
        auto clock = Make<KenoController>(Make<Vexlo::Keno::KenoControllerInitData>());
        AppContent::Instance()->SetKenoController(clock);
        clock->Init();
        // NextDrawTime stays at MinValue until the server has answered, and the line has no
        // contest to show before that.
        RunUntilNetwork([&] { return clock->NextDrawTime() != DateTime::MinValue; });
        return clock;
    }
    std::string Look() {
        testing::internal::CaptureStdout();
        line.AfterFrame();
        return testing::internal::GetCapturedStdout();
    }

    std::atomic<int64_t> m_DeviceMilliseconds{0};
    int m_Publisher = 0;
    Vexlo::Run::KenoLine line;
};

TEST_F(KenoLineTest, EachNewContestGetsOneLineWithItsCountdowns) {
    EXPECT_EQ(Look(), "") << "no clock before sign-in";
    StartClockAt(DRAW - 300'000);
    EXPECT_EQ(Look(), "keno: contest 1:20 PM ET (tokens), entries close in 4:00, draw in 5:00\n");
    // Two seconds change the countdowns but not the contest, so silence here shows that a new
    // countdown alone prints nothing.
    Advance(2);
    EXPECT_EQ(Look(), "") << "the same contest is not printed again";

    // The next contest, twenty minutes later.
    StartClockAt(DRAW + 20 * 60'000 - 90'500);
    // A started second counts as whole: 90.5 s to the draw reads 1:31, and entries, closing a
    // minute earlier, read 0:31.
    EXPECT_EQ(Look(), "keno: contest 1:40 PM ET (tokens), entries close in 0:31, draw in 1:31\n");
}

}  // namespace
