#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"
#include "devserver/KenoSchedule.h"
#include "engine/core/KeepAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/application/TApplication.h"
#include "framework/command/ICommand.h"
#include "framework/core/RunMonitor.h"
#include "framework/system/DateTime.h"
#include "games/keno/card/ITutorialController.h"
#include "games/keno/clock/KenoController.h"
#include "games/keno/clock/KenoControllerInitData.h"
#include "games/keno/clock/KenoPathStateVO.h"
#include "games/keno/clock/WatchCheckKenoPathCommand.h"
#include "games/keno/records/ProgressBarElementVO.h"
#include "games/keno/records/ProgressBarVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/net/tests/GameServerFixture.h"

namespace {

using Tarsil::System::DateTime;
using Vexlo::DevServer::Answer;
using Vexlo::DevServer::KenoSchedule;
using Vexlo::Keno::KenoController;
using Vexlo::Keno::KenoControllerInitData;
using Vexlo::Lotto::Data::ProgressBarElementVO;
using Vexlo::Lotto::Data::ProgressBarVO;

constexpr const char* CHECK_PATH = "api/1.0/keno/check-path";
constexpr int64_t SKEW_MS = 7 * 60 * 1000;

// The keno clock against the local game server. The device clock moves with the stepped engine
// clock; the server reads the device clock as it was at the last frame, plus its own skew.
class KenoControllerTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        server->SetClock([this] { return m_DeviceMilliseconds.load(); });
        m_Publisher = Engine::Runtime::AddSystem(Engine::FramePhase::NativeMessages, [this] { Publish(); });
    }

    void TearDown() override {
        Engine::Runtime::RemoveSystem(m_Publisher);
        if (clock) clock->Dispose();
        clock.reset();
        GameServerFixture::TearDown();
    }

    void Publish() { m_DeviceMilliseconds = DateTime::UtcNow().ToUnixTimeMilliseconds(); }

    // Starts the device clock so that the server (skewed by skewMs) reads serverNowMs.
    void StartClocks(int64_t serverNowMs, int64_t skewMs) {
        auto options = server->GetOptions();
        options.clockAheadSeconds = static_cast<double>(skewMs) / 1000.0;
        server->SetOptions(options);
        DateTime::FollowEngineClockFrom(DateTime::FromUnixTimeMilliseconds(serverNowMs - skewMs));
        Publish();
    }

    void MakeClock(float interval = 5.0f) {
        auto data = Make<KenoControllerInitData>();
        data->CheckKenoPathInterval = interval;
        clock = Make<KenoController>(data);
        clock->OnDrawWarning().Add([this] { events.push_back("warning"); });
        clock->OnDraw().Add([this] { events.push_back("draw"); });
    }

    size_t Checks() const { return server->Http().CountOn(std::string("/") + CHECK_PATH); }

    // Frames until the requests in flight have been answered, the engine clock standing still.
    void WaitForChecks(size_t count) {
        RunUntilNetwork([&] { return Checks() >= count && Engine::KeepAlive::Count() == 0; });
    }

    std::atomic<int64_t> m_DeviceMilliseconds{0};
    int m_Publisher = 0;
    std::shared_ptr<KenoController> clock;
    std::vector<std::string> events;
};

// A draw at a multiple of 20 minutes, some way into 2026.
const int64_t DRAW = KenoSchedule::NextDraw(
    DateTime(2026, 12, 27, 18, 0, 30, Tarsil::System::DateTimeKind::Utc).ToUnixTimeMilliseconds());

TEST_F(KenoControllerTest, ASkewedServerClockStillGivesTheServersMoments) {
    // The server is 7 minutes ahead of the device; its shutdown is 30.5 s away, its draw 90.5 s.
    StartClocks(DRAW - 90'500, SKEW_MS);
    MakeClock();
    clock->Init();
    WaitForChecks(1);

    // The stored times are the server's own, unshifted.
    EXPECT_EQ(clock->NextDrawTime().ToUnixTimeMilliseconds(), DRAW);
    EXPECT_EQ(clock->NextDrawShutdownTime().ToUnixTimeMilliseconds(),
              DRAW - KenoSchedule::SHUTDOWN_BEFORE_DRAW_MILLISECONDS);
    EXPECT_NEAR(clock->GetSecondsUntilNextDrawShutdown(), 30.5, 0.1);
    EXPECT_NEAR(clock->GetSecondsUntilNextDraw(), 90.5, 0.1);
    EXPECT_TRUE(clock->GetCurrentPathState()->IsAvailable());

    Advance(29.2);
    EXPECT_TRUE(events.empty());
    Advance(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"warning"});
    // The warning starts a check, which finds the same contest: nothing is raised again.
    WaitForChecks(2);
    Advance(59.0);
    EXPECT_EQ(events, std::vector<std::string>{"warning"});
    Advance(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"warning", "draw"}));
}

TEST_F(KenoControllerTest, TheLiveDrawingIsAskedAboutEveryIntervalUntilTheNextContest) {
    StartClocks(DRAW + 10'500, SKEW_MS);  // 10.5 s into the minute-long live drawing
    MakeClock(5.0f);
    clock->Init();
    WaitForChecks(1);
    const auto before = clock->GetCurrentPathState();
    EXPECT_EQ(before->NextDrawTime(), DateTime::MinValue);

    // Checks 5 s apart answer 312 until the drawing has ended.
    for (size_t i = 2; i <= 11; ++i) {
        EXPECT_EQ(clock->NextDrawTime(), DateTime::MinValue) << "check " << i;
        Advance(5.0);
        WaitForChecks(i);
    }
    EXPECT_EQ(clock->NextDrawTime().ToUnixTimeMilliseconds(), DRAW + KenoSchedule::CONTEST_MILLISECONDS);
    EXPECT_TRUE(Engine::Log::Contains("HadLiveDrawError"));
    EXPECT_TRUE(events.empty());

    // The next answer is an ordinary one: the clock stops asking.
    const size_t settled = Checks();
    Advance(30.0);
    EXPECT_EQ(Checks(), settled);
}

TEST_F(KenoControllerTest, OneCheckInFlightServesEveryWatcher) {
    StartClocks(DRAW - 300'000, 0);
    MakeClock();
    server->Http().ScriptNext(std::string("/") + CHECK_PATH,
                              Answer::Json(KenoSchedule::CheckPathAnswer(DRAW - 300'000)).Stall());
    clock->Init();
    clock->Init();  // logs and changes nothing
    EXPECT_TRUE(
        Engine::Log::Contains("Already initialized. Destroy first before trying to initialize again."));
    auto first = clock->CheckPath();
    auto second = clock->CheckPath();
    int completed = 0;
    for (const auto& watcher : {first, second}) {
        watcher->OnComplete().Add([&completed] { ++completed; });
        watcher->Execute();
    }
    RunUntilNetwork([&] { return Checks() >= 1; });
    EXPECT_EQ(completed, 0);
    server->Http().ReleaseStalled();
    RunUntilNetwork([&] { return completed == 2; });
    EXPECT_EQ(Checks(), 1u);

    // A watcher of a check already answered completes when executed.
    auto late = Make<Vexlo::Keno::WatchCheckKenoPathCommand>(nullptr);
    bool lateDone = false;
    late->OnComplete().Add([&lateDone] { lateDone = true; });
    late->Execute();
    EXPECT_TRUE(lateDone);
}

TEST_F(KenoControllerTest, AFailedOrEmptyCheckKeepsTheContestAndNeverRaisesADraw) {
    StartClocks(DRAW - 300'000, 0);
    MakeClock(5.0f);
    clock->Init();
    WaitForChecks(1);
    const auto draw = clock->NextDrawTime();
    ASSERT_EQ(draw.ToUnixTimeMilliseconds(), DRAW);

    // A failed call leaves the contest as it was and asks again after the interval.
    server->Http().ScriptNext(std::string("/") + CHECK_PATH, Answer::Status(500, "down"));
    clock->CheckPath();
    WaitForChecks(2);
    EXPECT_EQ(clock->NextDrawTime(), draw);
    EXPECT_TRUE(clock->GetCurrentPathState()->IsAvailable());
    Advance(5.2);
    WaitForChecks(3);
    EXPECT_EQ(clock->NextDrawTime(), draw);

    // An accepted code without a payload (310) keeps it too.
    server->Http().ScriptNext(std::string("/") + CHECK_PATH, Answer::Json(R"({"errorCode":310})"));
    clock->CheckPath();
    WaitForChecks(4);
    EXPECT_EQ(clock->NextDrawTime(), draw);

    // An answer without a contest replaces the state, but gives the tick nothing to raise.
    server->Http().ScriptNext(std::string("/") + CHECK_PATH,
                              Answer::Json(R"({"errorCode":0,"kenoPathActive":false})"));
    Advance(5.2);
    WaitForChecks(5);
    EXPECT_EQ(clock->NextDrawTime(), DateTime::MinValue);
    Advance(400.0);
    EXPECT_TRUE(events.empty());
}

TEST_F(KenoControllerTest, WithBothMomentsPassedTheDrawComesAndTheWarningIsOnlyMarked) {
    // Answered once the shutdown and the draw have both passed (the app was away).
    const int64_t now = DRAW - 300'000;
    StartClocks(now, 0);
    MakeClock();
    nlohmann::json answer = nlohmann::json::parse(KenoSchedule::CheckPathAnswer(now));
    answer["nextDrawTime"] = now - 30'000;
    answer["nextDrawActualTime"] = now - 10'000;
    server->Http().ScriptNext(std::string("/") + CHECK_PATH, Answer::Json(answer.dump()));
    clock->Init();
    WaitForChecks(1);
    Advance(1.05);
    EXPECT_EQ(events, std::vector<std::string>{"draw"});
    EXPECT_EQ(Tarsil::Core::RunMonitor::Count("draw"), 1) << "the run hears of each drawing once";
    // The next tick marks the warning and checks, without sending anyone to a drawing under way.
    Advance(1.0);
    WaitForChecks(2);
    EXPECT_EQ(events, std::vector<std::string>{"draw"});
    // That check found the next contest, which counts down again.
    EXPECT_EQ(clock->NextDrawTime().ToUnixTimeMilliseconds(), DRAW);
    Advance(241.0);
    EXPECT_EQ(events, (std::vector<std::string>{"draw", "warning"}));
}

TEST_F(KenoControllerTest, NoTimeForANodeWhenExactlyTheThresholdIsLeft) {
    DateTime::SetUtcNowOverride(DateTime::FromUnixTimeMilliseconds(DRAW - 100'000));
    Publish();
    MakeClock();
    nlohmann::json answer = nlohmann::json::parse(KenoSchedule::CheckPathAnswer(DRAW - 100'000));
    answer["nextDrawTime"] = DRAW - 95'000;  // the default threshold: 5 s
    server->Http().ScriptNext(std::string("/") + CHECK_PATH, Answer::Json(answer.dump()));
    clock->Init();
    WaitForChecks(1);
    EXPECT_FLOAT_EQ(clock->GetSecondsUntilNextDrawShutdown(), 5.0f);
    EXPECT_FALSE(clock->HasTimeForNextNode());
    DateTime::SetUtcNowOverride(DateTime::FromUnixTimeMilliseconds(DRAW - 100'001));
    EXPECT_TRUE(clock->HasTimeForNextNode());
}

// The progress bar, read without a server.
struct ProgressCase {
    const char* name;
    std::vector<const char*> types;
    std::vector<bool> completed;
    int32_t cardIndex;
    std::vector<bool> unlocked;  // empty: the bar is refused and the old one stays
};

void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.name;
}

std::shared_ptr<ProgressBarVO> Bar(const ProgressCase& c) {
    auto bar = Make<ProgressBarVO>();
    for (size_t i = 0; i < c.types.size(); ++i) {
        auto item = Make<ProgressBarElementVO>();
        item->Type = c.types[i];
        item->IsCompleted = c.completed[i];
        bar->Items.push_back(item);
    }
    return bar;
}

const std::vector<const char*> NINE{"Card",     "MiniPath", "Card",     "MiniPath", "Card",
                                    "MiniPath", "Card",     "MiniPath", "Card"};

class KenoProgressTest : public Engine::Testing::EngineTest,
                         public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(KenoProgressTest, UnlocksFollowTheNeighboursAndTheCardIndexCountsCompletedCards) {
    const auto& c = GetParam();
    auto clock = Make<KenoController>(nullptr);
    auto previous = Bar({"", NINE, std::vector<bool>(9, false), 0, {}});
    clock->UpdateProgress(previous);
    clock->UpdateProgress(Bar(c));
    if (c.unlocked.empty()) {
        EXPECT_EQ(&clock->Progress(), &previous->Items);
    } else {
        ASSERT_EQ(clock->Progress().size(), 9u);
        std::vector<bool> unlocked;
        for (const auto& item : clock->Progress())
            unlocked.push_back(item->IsUnlocked);
        EXPECT_EQ(unlocked, c.unlocked);
        EXPECT_EQ(clock->CardIndex(), c.cardIndex);
    }
    clock->Dispose();
}

INSTANTIATE_TEST_SUITE_P(
    Bars, KenoProgressTest,
    ::testing::Values(
        ProgressCase{"NothingDone", NINE, std::vector<bool>(9, false), 0, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        ProgressCase{"FirstCardDone", NINE, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 1, {1, 0, 1, 0, 0, 0, 0, 0, 0}},
        // A mini path opens when the card after it is done; a card when the item before it is.
        ProgressCase{
            "FirstAndSecondCardsDone", NINE, {1, 0, 1, 0, 0, 0, 0, 0, 0}, 2, {1, 1, 0, 0, 1, 0, 0, 0, 0}},
        ProgressCase{"AllDone", NINE, std::vector<bool>(9, true), 5, std::vector<bool>(9, true)},
        ProgressCase{"EightItems", {NINE.begin(), NINE.end() - 1}, std::vector<bool>(8, true), 0, {}},
        ProgressCase{"TenItems",
                     {"Card", "MiniPath", "Card", "MiniPath", "Card", "MiniPath", "Card", "MiniPath", "Card",
                      "MiniPath"},
                     std::vector<bool>(10, true),
                     0,
                     {}}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

TEST_F(KenoControllerTest, CardColoursAreClampedToTheConfiguredList) {
    auto app = Vexlo::Lotto::AppContent::Instance();
    app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
    app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
    const Engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    app->AppData->Config->KenoCardColors = {red, green, blue};
    MakeClock();
    EXPECT_EQ(clock->GetKenoColorForCard(1), green);
    EXPECT_EQ(clock->GetKenoColorForCard(-1), red);
    EXPECT_TRUE(Engine::Log::Contains("The supplied cardIndex=-1, is out of bounds (cardCount=3)."));
    EXPECT_EQ(clock->GetKenoColorForCard(3), blue);
    EXPECT_TRUE(Engine::Log::Contains("The supplied cardIndex=3, is out of bounds (cardCount=3)."));
}

TEST_F(KenoControllerTest, EveryResumeOfTheAppChecksAgainUntilTheClockIsGone) {
    StartClocks(DRAW - 300'000, 0);
    MakeClock();
    auto& resumed = Tarsil::Core::TApplication::OnAppResumed;
    resumed.Invoke(nullptr);  // before Init the clock does not listen
    clock->Init();
    WaitForChecks(1);
    for (size_t i = 2; i <= 3; ++i) {
        resumed.Invoke(nullptr);
        WaitForChecks(i);
        EXPECT_EQ(Checks(), i);
    }
    clock->Dispose();
    resumed.Invoke(nullptr);
    Frames(5);
    EXPECT_EQ(Checks(), 3u);
    EXPECT_FALSE(resumed.HasListeners());
}

TEST_F(KenoControllerTest, TheKenoPathsCardsGetNoCoaching) {
    MakeClock();
    using State = Vexlo::Keno::ITutorialController::State;
    auto first = clock->GetTutorialController();
    auto second = clock->GetTutorialController();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    for (const char* step : {"Step_1", "Step_4"}) {
        first->ShowStep(step);
        EXPECT_EQ(first->GetStepState(step), State::Complete) << step;
    }
}

}  // namespace
