/*
 * Drives the debug Keno clock twice over: alone on stepped engine time, and as the timer of a
 * whole Keno path with real screens and a local game server. Alone, the clock ticks once a second,
 * logs the time left as minutes and seconds, and raises a warning a minute before the draw and
 * then the draw itself. In the path tests the app starts the clock, the countdown screen follows
 * it, its draw triggers the loading of the drawing, and the end of the run removes it. Log lines,
 * received requests and the lobby counter serve as evidence.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "devtools/DebugKenoController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/threading/ThreadPool.h"
#include "framework/command/ICommand.h"
#include "framework/system/DateTime.h"
#include "games/keno/clock/KenoPathStateVO.h"
#include "games/keno/path/KenoPathStarter.h"
#include "lobby/screen/ViewAppLobbyController.h"
#include "results/livedraw/ViewLiveDrawingContent.h"
#include "results/livedraw/ViewLiveDrawingController.h"
#include "results/livedraw/ViewPreLiveDrawingContent.h"
#include "results/livedraw/ViewPreLiveDrawingController.h"
#include "results/livedraw/tests/LiveDrawTestSupport.h"
#include "rewards/prompts/RewardErrorContent.h"
#include "rewards/prompts/RewardErrorController.h"
#include "server/data/LocalUserVO.h"
#include "server/data/RewardErrorDataVO.h"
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
    // Handlers are connected before Init so that nothing raised from there on is missed. The draw
    // time is relative to the pinned clock, and a negative argument puts it in the past. The
    // caller must dispose the returned clock.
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
    // Adding 0.5 before the cast rounds to the nearest second, so a tick that lands at 0.99 or
    // 1.01 is recorded as 1 either way.
    int Seconds() const { return static_cast<int>(Engine::Time::realtimeSinceStartup() - m_Start + 0.5); }
    static std::vector<std::string> ClockLines() {
        std::vector<std::string> lines;
        // Countdown lines are told from other log output by shape alone: five characters with a
        // colon in the third place, such as 03:59.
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
    // The warning is due near 240 seconds, which is 300 less one minute, and may come a tick early
    // at 239. At 238.5 neither has happened.
    Advance(238.5);
    EXPECT_TRUE(events.empty());
    Advance(70);
    // Each is raised on the first tick with less than a second to go.
    ASSERT_EQ(events.size(), 2u);
    // Two values are accepted because a small drift in the stepped time decides whether the tick
    // at 239 already sees less than a second left.
    EXPECT_TRUE(events[0] == "warning@239" || events[0] == "warning@240") << events[0];
    EXPECT_TRUE(events[1] == "draw@299" || events[1] == "draw@300") << events[1];
    const auto lines = ClockLines();
    // The logged countdown runs to the warning, not to the draw: one second after the start, 240 -
    // 1 = 239 seconds are left, which reads 03:59. Index 238 is the 239th tick, with one second
    // left. Ticks after the warning keep logging 00:00.
    ASSERT_GE(lines.size(), 300u);
    EXPECT_EQ(lines.front(), "03:59");
    EXPECT_EQ(lines[238], "00:01");
    EXPECT_EQ(lines.back(), "00:00") << "negative parts read as zero";
    clock->Dispose();
}

TEST_F(DebugKenoControllerTest, ADrawInThePastDrawsOnTheFirstTickAndWarnsOnTheSecond) {
    // Both moments have passed before the first tick, yet one tick raises one of them: the draw
    // comes first and the warning follows a second later, the reverse of the normal order.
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
    // The extra hundredth carries the clock past the third tick, so exactly three lines are
    // logged.
    Advance(3.01);
    const size_t ticks = ClockLines().size();
    EXPECT_EQ(ticks, 3u);
    ASSERT_NE(Engine::SceneObject::Find("[UH] - KenoController"), nullptr);
    clock->Dispose();
    Advance(5);
    EXPECT_EQ(ClockLines().size(), ticks) << "no tick after Dispose";
    // The handle is looked up one frame after Dispose, which leaves room for a removal that takes
    // effect at the end of a frame.
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::Find("[UH] - KenoController"), nullptr)
        << "its update handle goes with it";
}

TEST_F(DebugKenoControllerTest, EveryCardIsMagentaAndEveryCheckCompletesAtOnce) {
    auto clock = Start(120);
    // Indexes below zero and far beyond the cards are included because the colour does not depend
    // on the index, so no range has to be respected.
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
        // The handler is added before Execute because completion is raised inside that call; one
        // added afterwards would come too late.
        check->OnComplete().Add([&] { completed = true; });
        check->Execute();
        EXPECT_TRUE(completed);
    }
    auto state = clock->GetCurrentPathState();
    EXPECT_EQ(state->NextDrawTime(), clock->NextDrawTime());
    // The shutdown time lies one minute before the draw, the same moment the warning is tied to.
    EXPECT_EQ(clock->NextDrawTime() - clock->NextDrawShutdownTime(),
              Tarsil::System::TimeSpan::FromMinutes(1));
    clock->Dispose();
}

// Minutes go up to the next multiple of twenty, and an exact multiple stays: 20 remains 20 while
// 21 becomes 40. From 41 on the result is minute 0 of the following hour, so 10:41:17 becomes
// 11:00:17.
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

class DebugKenoPathTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A drawing whose cards win, not the local server's own record (no cards played).
        server->Http().SetCase("/api/1.0/keno/load-drawing", "sample");
    }
    template <typename T>
    static std::shared_ptr<T> Shown(const std::string& group) {
        // Null comes back both when the group shows nothing and when its screen is of another
        // type, so callers can poll with it while screens change.
        return std::dynamic_pointer_cast<T>(Active(group));
    }
    // Frames until the condition holds or the engine seconds given have passed; while a call is in
    // flight the clock stands and the answer is awaited.
    static void RunFor(
        double engineSeconds, const std::function<bool()>& done = [] { return false; }) {
        double passed = 0;
        // Running out of time is not reported; the loop simply ends. Callers therefore fetch the
        // screen again and assert on it. With 5 engine seconds the loop steps at most about 300
        // frames of a sixtieth each, plus the zero-length ones.
        while (!done() && passed < engineSeconds) {
            if (Engine::WebRequest::WaitForNetwork(0.05)) {
                // A zero-length frame lets the engine handle what has arrived without moving its
                // clock, so the debug countdown loses no time to the network.
                Frames(1, 0);
            } else if (Engine::ThreadPool::PendingCount() > 0) {
                // Bundles and files load on the pool in wall time; the clock waits for them as it
                // waits for the network, or a busy machine would run out the engine time first.
                Engine::ThreadPool::WaitIdle();
                Frames(1, 0);
            } else {
                Frames(1);
                passed += 1.0 / 60.0;
            }
        }
    }
    // Compares whole lines, so a longer line that merely contains the text is not counted.
    static int Count(const std::string& line) {
        int n = 0;
        for (const auto& logged : Engine::Log::Lines())
            n += logged.text == line;
        return n;
    }
};

TEST_F(DebugKenoPathTest, AFullyRegisteredPlayerTakesTheDrawingExitAtOnceWithoutACheckCall) {
    auto app = Vexlo::Lotto::AppContent::Instance();
    // Set before the start because the path decides its exit from this flag; with false it goes to
    // registration instead.
    app->UserData()->SetIsFullRegistered(true);
    app->StartDebugKenoPath();
    WaitUntil([] { return Engine::Log::Contains("Showing ViewPreLiveDrawingController"); });
    // Card index 3 and no time for a node: straight to the drawing, which waits for the debug draw.
    EXPECT_TRUE(Engine::Log::Contains("HandleExitToKenoDraw"));
    EXPECT_TRUE(Engine::Log::Contains("Showing ViewPreLiveDrawingController"));
    EXPECT_FALSE(Engine::Log::Contains("HandleNextPathNode"));
    // No check or load request means the exit was chosen from the clock's own state, without
    // asking the server about the path.
    EXPECT_TRUE(server->Http().ReceivedOn("/api/1.0/keno/check-path").empty());
    EXPECT_TRUE(server->Http().ReceivedOn("/api/1.0/keno/load-path").empty());
}

}  // namespace

namespace {

// Follows one run from start to finish: countdown screen, debug draw, one load of the drawing,
// reward for the winning cards, and the lobby once the reward is acknowledged. Each stage also
// checks that the next has not begun early, so a wrong order shows at the stage where it happens.
TEST_F(DebugKenoPathTest, TheRunCountsDownToTheDebugDrawPlaysTheDrawingAndEndsInTheLobby) {
    // A minute before a contest's draw: 15:20 UTC is 10:20 AM Eastern.
    DateTime::FollowEngineClockFrom(DateTime(2026, 3, 2, 15, 19, 0, DateTimeKind::Utc));
    LiveDrawTesting::SetPayLists();
    auto app = Vexlo::Lotto::AppContent::Instance();
    app->UserData()->SetIsFullRegistered(true);
    app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    app->PendingLocalLoadUserData->SetFullName(std::string("Robin Quill"));
    // The counter is read through a static call and may already be above zero, so later checks
    // compare with this starting value.
    const int32_t lobbies = Vexlo::Keno::KenoPathStarter::ShowAppLobbyCount();
    const double start = Engine::Time::realtimeSinceStartup();
    app->StartDebugKenoPath();
    // What the countdown reads with the draw one minute after the start.
    auto left = [start] {
        // The cast drops the fraction: 30.4 seconds after the start leave 29.6, which reads 00:29.
        // The lambda fits only the minute before the draw, since it writes the minutes as a fixed
        // 00.
        const int seconds = static_cast<int>(60 - (Engine::Time::realtimeSinceStartup() - start));
        return "00:" + std::string(seconds < 10 ? "0" : "") + std::to_string(seconds);
    };

    using Vexlo::Lotto::UI::ViewPreLiveDrawingController;
    // The countdown screen can exist before its content is loaded and while the loader still
    // covers it, so the wait asks for all three conditions.
    RunFor(5, [] {
        auto countdown = Shown<ViewPreLiveDrawingController>("UGUI VIEW");
        return countdown && countdown->Content() &&
               !Vexlo::Lotto::AppContent::Instance()->IsViewLottoLoaderShown();
    });
    auto countdown = Shown<ViewPreLiveDrawingController>("UGUI VIEW");
    ASSERT_TRUE(countdown && countdown->Content());
    {
        const auto& c = *countdown->Content();
        EXPECT_EQ(c.HeaderLbl->text(), "Good Going, Robin!");
        // The 3 equals the debug clock's card index. The draw at 15:20 UTC is shown in Eastern
        // time, and the keep-playing line below names the drawing twenty minutes later.
        EXPECT_EQ(c.SubHeaderLbl->text(), "You completed 3 Keno Cards for the 10:20 AM ET Drawing!");
        EXPECT_EQ(c.TimerHeaderLbl->text(), "Stay tuned for the Live Drawing!");
        EXPECT_EQ(c.TimeLeftLbl->text(), "LIVE DRAWING IN:");
        EXPECT_EQ(c.KeepPlayingHeaderTimeLbl->text(), "(For the 10:40 AM ET Drawing)");
        EXPECT_EQ(c.LiveTokenBarLbl->text(), "LIVE TOKEN DRAWING NOW");
        EXPECT_TRUE(c.TokenBarLayout->activeSelf()) << "the debug clock has no cash time";
        EXPECT_FALSE(c.CashBarLayout->activeSelf());
        EXPECT_EQ(c.TimerLbl->text(), left());
        Advance(30);
        EXPECT_EQ(c.TimerLbl->text(), left()) << "the countdown follows the debug clock";
    }
    // The drawing is loaded when the debug clock draws, not before: a second before it (the
    // countdown took its own time to show).
    Advance(59 - (Engine::Time::realtimeSinceStartup() - start));
    EXPECT_TRUE(server->Http().ReceivedOn("/api/1.0/keno/load-drawing").empty());
    using Vexlo::Lotto::UI::ViewLiveDrawingController;
    RunFor(5, [] {
        auto drawing = Shown<ViewLiveDrawingController>("UGUI VIEW");
        return drawing && drawing->Content();
    });
    auto drawing = Shown<ViewLiveDrawingController>("UGUI VIEW");
    ASSERT_TRUE(drawing && drawing->Content());
    const auto loads = server->Http().ReceivedOn("/api/1.0/keno/load-drawing");
    ASSERT_EQ(loads.size(), 1u);
    // The query is compared in its percent-encoded form: %2F is a slash, %20 a space and %3A a
    // colon. It carries the Eastern draw time, 03/02/2026 10:20:00.
    EXPECT_EQ(loads[0].Query("drawingDate").value_or(""), "03%2F02%2F2026%2010%3A20%3A00");
    EXPECT_EQ(drawing->Content()->BannerLbl->text(), "LIVE TOKEN DRAWING NOW!");
    EXPECT_EQ(drawing->Content()->DrawTimeLbl->text(), "10:20 AM ET");
    EXPECT_EQ(Vexlo::Keno::KenoPathStarter::ShowAppLobbyCount(), lobbies) << "the run waits for the drawing";

    // The numbers are revealed, the cards flip, and the reward of the played cards follows.
    using Vexlo::Lotto::UI::RewardErrorController;
    // The budget is generous because the reveal and the card flips play out in engine time.
    // Waiting for the transition to end leaves the reward screen settled before it is read and
    // tapped.
    RunFor(60, [] {
        auto reward = Shown<RewardErrorController>("UGUI ERROR");
        return reward && reward->Content() && !reward->IsInTransition();
    });
    auto reward = Shown<RewardErrorController>("UGUI ERROR");
    ASSERT_TRUE(reward && reward->Content());
    EXPECT_TRUE(Engine::Log::Contains("Cash Value: 0 Token Value: 60"));
    EXPECT_TRUE(Engine::Log::Contains("Token Win"));
    EXPECT_EQ(reward->DataVO()->HeaderKey, "Great Job!");
    EXPECT_EQ(reward->DataVO()->MessageKey, "You've Scored");
    // The token value from the log, 60, has to arrive unchanged in the reward's data.
    EXPECT_EQ(reward->DataVO()->TokenReward, 60u);
    EXPECT_EQ(reward->Content()->ActionButtonOneLabel->text(), "CONTINUE");
    // Showing the reward does not end the run; the path completes after the continue button is
    // tapped.
    EXPECT_FALSE(Engine::Log::Contains("Keno Path Complete!"));

    Advance(3);  // the amount's count-up
    Tap(reward->Content()->ActionButtonOne);
    using Vexlo::Lotto::AppLobby::ViewAppLobbyController;
    RunFor(10, [] {
        return Shown<ViewAppLobbyController>("UGUI VIEW") &&
               !Vexlo::Lotto::AppContent::Instance()->IsViewLottoLoaderShown();
    });
    // The test still holds shared pointers to both screens, so their disposal can be checked after
    // they have left their groups.
    EXPECT_TRUE(reward->IsDisposed());
    EXPECT_TRUE(drawing->IsDisposed());
    EXPECT_EQ(Count("Keno Path Complete!"), 1);
    EXPECT_EQ(Vexlo::Keno::KenoPathStarter::ShowAppLobbyCount(), lobbies + 1);
    EXPECT_TRUE(Shown<ViewAppLobbyController>("UGUI VIEW"));
    EXPECT_FALSE(app->IsViewLottoLoaderShown());
    EXPECT_EQ(server->Http().ReceivedOn("/api/1.0/keno/check-path").size(), 0u);
    // The debug clock ends with its run: no tick is left behind.
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::Find("[UH] - KenoController"), nullptr);
}

}  // namespace

namespace {

TEST_F(DebugKenoPathTest, ARunThatEndsAtOnceTakesItsDebugClockWithIt) {
    // A player who is not fully registered is sent to the registration modal: the run ends at once.
    auto app = Vexlo::Lotto::AppContent::Instance();
    app->UserData()->SetIsFullRegistered(false);
    const int32_t lobbies = Vexlo::Keno::KenoPathStarter::ShowAppLobbyCount();
    app->StartDebugKenoPath();
    // No frame is stepped before these checks, so the run must finish within the
    // StartDebugKenoPath call itself, while the clock it created is already in place.
    EXPECT_EQ(Count("Keno Path Complete!"), 1);
    EXPECT_EQ(Vexlo::Keno::KenoPathStarter::ShowAppLobbyCount(), lobbies + 1);
    Frames(1);
    EXPECT_EQ(Engine::SceneObject::Find("[UH] - KenoController"), nullptr) << "its tick goes with it";
}

}  // namespace
