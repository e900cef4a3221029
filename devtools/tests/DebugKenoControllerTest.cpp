#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "devtools/DebugKenoController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "framework/command/ICommand.h"
#include "framework/system/DateTime.h"
#include "games/keno/clock/KenoPathStateVO.h"
#include "games/keno/path/KenoPathStarter.h"
#include "server/data/UserDataVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/AppContent.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using Vexlo::Lotto::DebugKenoController;
using Vexlo::Lotto::DebugKenoControllerInitData;

class DebugKenoControllerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DateTime::FollowEngineClockFrom(DateTime(2026, 3, 2, 15, 0, 0, DateTimeKind::Utc));
    }
    std::shared_ptr<DebugKenoController> Start(double drawInSeconds) {
        auto data = Make<DebugKenoControllerInitData>();
        data->NextDraw = DateTime::Now().AddSeconds(drawInSeconds);
        auto clock = Make<DebugKenoController>(data);
        clock->OnDrawWarning().Add([this] { events.push_back("warning@" + std::to_string(Seconds())); });
        clock->OnDraw().Add([this] { events.push_back("draw@" + std::to_string(Seconds())); });
        clock->Init();
        m_Start = Engine::Time::realtimeSinceStartup();
        return clock;
    }
    int Seconds() const { return static_cast<int>(Engine::Time::realtimeSinceStartup() - m_Start + 0.5); }
    static std::vector<std::string> ClockLines() {
        std::vector<std::string> lines;
        for (const auto& line : Engine::Log::Lines())
            if (line.text.size() == 5 && line.text[2] == ':') lines.push_back(line.text);
        return lines;
    }

    std::vector<std::string> events;
    double m_Start = 0;
};

TEST_F(DebugKenoControllerTest, ADrawFiveMinutesAheadWarnsAfterFourMinutesAndDrawsAMinuteLater) {
    auto clock = Start(300);
    EXPECT_EQ(clock->CardIndex(), 3);
    EXPECT_FALSE(clock->IsCashTimeActive());
    EXPECT_FALSE(clock->HasTimeForNextNode());
    Advance(238.5);
    EXPECT_TRUE(events.empty());
    Advance(70);
    // Each is raised on the first tick with less than a second to go.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0] == "warning@239" || events[0] == "warning@240") << events[0];
    EXPECT_TRUE(events[1] == "draw@299" || events[1] == "draw@300") << events[1];
    const auto lines = ClockLines();
    ASSERT_GE(lines.size(), 300u);
    EXPECT_EQ(lines.front(), "03:59");
    EXPECT_EQ(lines[238], "00:01");
    EXPECT_EQ(lines.back(), "00:00") << "negative parts read as zero";
    clock->Dispose();
}

TEST_F(DebugKenoControllerTest, ADrawInThePastDrawsOnTheFirstTickAndWarnsOnTheSecond) {
    auto clock = Start(-60);
    Advance(1.01);
    EXPECT_EQ(events, (std::vector<std::string>{"draw@1"}));
    Advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"draw@1", "warning@2"}));
    Advance(5);
    EXPECT_EQ(events.size(), 2u) << "each once";
    clock->Dispose();
}

TEST_F(DebugKenoControllerTest, DisposeStopsTheTick) {
    auto clock = Start(300);
    Advance(3.01);
    const size_t ticks = ClockLines().size();
    EXPECT_EQ(ticks, 3u);
    ASSERT_NE(Engine::SceneObject::Find("[UH] - KenoController"), nullptr);
    clock->Dispose();
    Advance(5);
    EXPECT_EQ(ClockLines().size(), ticks) << "no tick after Dispose";
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::Find("[UH] - KenoController"), nullptr)
        << "its update handle goes with it";
}

TEST_F(DebugKenoControllerTest, EveryCardIsMagentaAndEveryCheckCompletesAtOnce) {
    auto clock = Start(120);
    for (int index : {-3, 0, 3, 99}) {
        const auto color = clock->GetKenoColorForCard(index);
        EXPECT_EQ(color.r, 1);
        EXPECT_EQ(color.g, 0);
        EXPECT_EQ(color.b, 1);
        EXPECT_EQ(color.a, 1);
    }
    for (int i = 0; i < 2; ++i) {
        auto check = clock->CheckPath();
        bool completed = false;
        check->OnComplete().Add([&] { completed = true; });
        check->Execute();
        EXPECT_TRUE(completed);
    }
    auto state = clock->GetCurrentPathState();
    EXPECT_EQ(state->NextDrawTime(), clock->NextDrawTime());
    EXPECT_EQ(clock->NextDrawTime() - clock->NextDrawShutdownTime(),
              Tarsil::System::TimeSpan::FromMinutes(1));
    clock->Dispose();
}

TEST(DebugKenoClockRounding, RoundsToTheNextTwentiethMinute) {
    struct Case {
        int minute;
        int hour;
        int expectedHour;
        int expectedMinute;
    };
    const Case cases[] = {{0, 10, 10, 20}, {20, 10, 10, 20}, {21, 10, 10, 40}, {40, 10, 10, 40},
                          {41, 10, 11, 0}, {59, 10, 11, 0},  {5, 23, 23, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minute);
        const DateTime rounded =
            DebugKenoController::RoundToTwentiethMinute(DateTime(2026, 3, 2, c.hour, c.minute, 17));
        EXPECT_EQ(rounded.Hour(), c.expectedHour);
        EXPECT_EQ(rounded.Minute(), c.expectedMinute);
        EXPECT_EQ(rounded.Second(), 17) << "seconds stay";
    }
}

class DebugKenoPathTest : public ScreenTesting::ScreenTest {};

TEST_F(DebugKenoPathTest, AFullyRegisteredPlayerTakesTheDrawingExitAtOnceWithoutACheckCall) {
    auto app = Vexlo::Lotto::AppContent::Instance();
    app->UserData()->SetIsFullRegistered(true);
    app->StartDebugKenoPath();
    WaitUntil([] { return Engine::Log::Contains("Showing ViewPreLiveDrawingController"); });
    // Card index 3 and no time for a node: straight to the drawing, which waits for the debug draw.
    EXPECT_TRUE(Engine::Log::Contains("HandleExitToKenoDraw"));
    EXPECT_TRUE(Engine::Log::Contains("Showing ViewPreLiveDrawingController"));
    EXPECT_FALSE(Engine::Log::Contains("HandleNextPathNode"));
    EXPECT_TRUE(server->Http().ReceivedOn("/api/1.0/keno/check-path").empty());
    EXPECT_TRUE(server->Http().ReceivedOn("/api/1.0/keno/load-path").empty());
}

}  // namespace
