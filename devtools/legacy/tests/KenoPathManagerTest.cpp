/*
 * Exercises the keno path manager against a fake game server and a device clock tied to engine
 * time, so that advancing the engine moves the draw countdown, the polls and the tracking. Answers
 * reach the manager in two ways: a test hands one straight to UpdateKenoState, or a resume or poll
 * fetches one from the check-path endpoint. What follows is read from the manager's state, from
 * the messages a recorder hears on the keno path mediator, from the log and from the server's
 * request count. The log and the request count keep growing, so tests clear the log or take a
 * count first where earlier entries would matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/services/BaseMediator.h"
#include "assets/services/IMediatorClient.h"
#include "assets/services/TutorialManager.h"
#include "devtools/DateTimeEventManager.h"
#include "devtools/legacy/KenoPathManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/application/TApplication.h"
#include "framework/system/DateTime.h"
#include "games/keno/card/NullKenoTutorialController.h"
#include "games/keno/card/ViewKenoTutorialController.h"
#include "games/keno/records/CheckKenoPathSRVO.h"
#include "games/keno/records/ProgressBarElementVO.h"
#include "games/keno/records/ProgressBarVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "server/tracking/tests/TrackingRecorder.h"

namespace {

using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::CheckKenoPathSRVO;
using Vexlo::Lotto::Data::ProgressBarElementVO;
using Vexlo::Lotto::Data::ProgressBarVO;
using Vexlo::Lotto::Manager::BasePathManager;
using Vexlo::Lotto::Manager::KenoPathManager;
using State = KenoPathManager::LiveDrawState;
namespace Mediator = Vexlo::Lotto::Mediator;

constexpr const char* CHECK_PATH = "/api/1.0/keno/check-path";

// Hears what the manager announces on a mediator.
class MessageRecorder : public Engine::Object, public Mediator::IMediatorClient {
public:
    // Kept in order of arrival with repeats, so a test can tell one announcement from two.
    std::vector<std::string> messages;
    Mediator::MediatorPriority Priority() const override { return Mediator::MediatorPriority::View; }
    bool SendMessage(Mediator::IMediator&, const std::string&, const Mediator::MessageData&) override {
        return false;
    }
    bool ReceiveMessage(const std::string& message, const Mediator::MessageData&) override {
        messages.push_back(message);
        return true;
    }
    size_t Count(const std::string& message) const {
        return std::count(messages.begin(), messages.end(), message);
    }
};

// Builds a nine-item bar: even positions 0 to 8 are cards 0 to 4, odd positions are the four mini
// paths between them. The argument holds card numbers, not positions, so card 2 is item 4.
std::shared_ptr<ProgressBarVO> Bar(const std::vector<int>& completedCards) {
    auto bar = Make<ProgressBarVO>();
    for (int i = 0; i < 9; ++i) {
        auto item = Make<ProgressBarElementVO>();
        item->Type = i % 2 == 0 ? ProgressBarElementVO::TYPE_CARD : ProgressBarElementVO::TYPE_MINI_PATH;
        // The parity test is needed because i / 2 gives a mini path the number of the card before
        // it. With card 0 completed, item 1 also yields 0 and would be marked completed too.
        item->IsCompleted =
            std::find(completedCards.begin(), completedCards.end(), i / 2) != completedCards.end() &&
            i % 2 == 0;
        bar->Items.push_back(item);
    }
    return bar;
}

bool Logged(const std::string& part) {
    for (const auto& line : Engine::Log::Lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

// Counts log lines, not occurrences: a line that holds the text twice still adds one.
size_t LogCount(const std::string& part) {
    size_t n = 0;
    for (const auto& line : Engine::Log::Lines())
        if (line.text.find(part) != std::string::npos) ++n;
    return n;
}

class KenoPathManagerTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // Fixes the start time and lets UtcNow move with the engine clock, so that Advance(1.0)
        // brings a draw one second nearer.
        DateTime::FollowEngineClockFrom(DateTime(2026, 12, 28, 17, 0, 0, DateTimeKind::Utc));
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // Three colours against the five cards of a bar: card indexes 0 to 2 have a colour of
        // their own, and higher ones test the handling beyond the list.
        app->AppData->Config->KenoCardColors = {Engine::Color(1, 0, 0, 1), Engine::Color(0, 1, 0, 1),
                                                Engine::Color(0, 0, 1, 1)};
        recorder = Make<MessageRecorder>();
    }
    void TearDown() override {
        // Null in tests that work on the app context directly and never call MakeManager. Disposal
        // comes before the base teardown, while what the fixture set up is still there.
        if (manager) manager->Dispose();
        manager.reset();
        recorder.reset();
        tracking.reset();
        GameServerFixture::TearDown();
    }

    // The app context's own manager, what it announces on the keno path mediator recorded.
    void MakeManager() {
        // The recorder joins last, so messages sent during Init or sign-in are not in its list and
        // counts start from zero.
        auto app = AppContent::Instance();
        app->Init();
        SignIn();
        manager = app->KenoPathManager;
        app->KenoPathMediator()->Register(recorder);
    }

    // A check answer whose times lie the given seconds from the device's now, as a server whose
    // clock runs offsetMs behind the device would send them.
    static std::shared_ptr<CheckKenoPathSRVO> Answer(double warningIn, double drawIn, double offsetMs = 0,
                                                     std::shared_ptr<ProgressBarVO> bar = Bar({})) {
        auto response = Make<CheckKenoPathSRVO>();
        const DateTime now = DateTime::UtcNow();
        // The offset is taken off here and sent along in its own field, so adding it back gives
        // device time. With warningIn 90 and offsetMs 420000 the time sent is now - 330 s, and 420
        // s more makes it now + 90 s.
        response->NextDrawWarningTimeUTC = now.AddSeconds(warningIn).AddMilliseconds(-offsetMs);
        response->NextDrawTimeUTC = now.AddSeconds(drawIn).AddMilliseconds(-offsetMs);
        response->OffsetFromServerTimeMilliseconds = offsetMs;
        response->ProgressBar = std::move(bar);
        return response;
    }

    // Requests the server has received on the check path so far. Answers passed directly to
    // UpdateKenoState do not count.
    size_t Checks() const { return server->Http().CountOn(CHECK_PATH); }

    std::shared_ptr<KenoPathManager> manager;
    std::shared_ptr<MessageRecorder> recorder;
    // Stays null except in a test that creates it to look at tracking deliveries.
    std::unique_ptr<Vexlo::Testing::TrackingRecorder> tracking;
};

// Looks only at direct children of the handle root, and gives 0 when the root does not exist.
size_t UpdateHandlesNamed(const std::string& name) {
    auto root = Engine::SceneObject::Find("[Update Handles]");
    if (!root) return 0;
    size_t n = 0;
    for (size_t i = 0; i < root->transform()->childCount(); ++i)
        if (root->transform()->GetChild(i)->sceneObject()->name() == name) ++n;
    return n;
}

// --- Creation, resume, restart ---------------------------------------------------------------------

TEST_F(KenoPathManagerTest, InitMakesTheManagerWithBothChainsInOrderAndOutsideTheMediator) {
    Engine::Log::Clear();
    auto app = AppContent::Instance();
    app->Init();
    ASSERT_TRUE(app->KenoPathManager);
    for (const char* tag : {"BasePathManager", "PopulatePSChecks", "PopulateHNQSChecks"})
        EXPECT_EQ(LogCount("<color=#FF00FF>[KenoPathManager] - " + std::string(tag) + "</color>"), 1u) << tag;

    std::vector<std::string> ps, hnqs;
    for (const auto& check : app->KenoPathManager->ProcessStepChecks())
        ps.push_back(check.Name);
    for (const auto& check : app->KenoPathManager->NextQueuedStepChecks())
        hnqs.push_back(check.Name);
    // Whole vectors are compared, so a missing, extra or reordered check fails here. A new step in
    // either chain has to be added at its exact place.
    EXPECT_EQ(ps, (std::vector<std::string>{"PS_CheckMiniPathComplete", "PS_CheckPathGameScheduleId",
                                            "PS_CheckEndPathElement", "PS_CheckFallback"}));
    EXPECT_EQ(hnqs, (std::vector<std::string>{"HNQS_CheckMiniPathComplete", "HNQS_CheckEndPath",
                                              "HNQS_CheckPartialWins", "HNQS_CheckAdvertisement",
                                              "HNQS_CheckScratchCard", "HNQS_CheckKenoCard",
                                              "HNQS_CheckMiniPath", "HNQS_CheckSlotMachine"}));
    EXPECT_EQ(app->KenoPathManager->TrackingScratchCardSuccessCatchAll(), "CATCHALL_SCRATCHCARDCOMPLETE");
    EXPECT_EQ(app->KenoPathManager->TrackingPathStart(), "");
    EXPECT_EQ(KenoPathManager::CHECK_FOR_LIVE_DRAW_COMPLETE_INTERVAL, 6.0f);
    // The cast yields the address of the manager's client part, the same pointer type the list
    // holds, so the manager would compare equal if it were registered.
    for (const auto& client : app->KenoPathMediator()->ClientList())
        EXPECT_NE(client.get(), static_cast<Mediator::IMediatorClient*>(app->KenoPathManager.get()));
}

TEST_F(KenoPathManagerTest, EachResumeMakesOneCheckAndLogsTheStoredAndNewWarningTimesWithTheirDelta) {
    MakeManager();
    // Gives the manager a stored warning time without any request, so the checks counted below
    // come from the resumes alone.
    manager->UpdateKenoState(Answer(90, 150));
    const DateTime stored = manager->NextDrawWarningTimeUTC();
    const auto before = Checks();
    Engine::Log::Clear();
    Tarsil::Core::TApplication::OnAppResumed.Invoke(nullptr);
    RunUntilNetwork([&] { return Logged("Draw Delta"); });
    EXPECT_EQ(Checks(), before + 1);
    // The stored time must be the one read before the resume, which shows that the log line is
    // written from the old value and not from the answer.
    EXPECT_EQ(LogCount("HandleAppResumedCheckPathSuccess - Stored Next Draw Warning " + stored.ToString() +
                       "\nNew Next Draw Warning "),
              1u);
    // Nothing else changes: the stored clock is the one from before.
    EXPECT_EQ(manager->NextDrawWarningTimeUTC(), stored);
    EXPECT_EQ(manager->CurrentLiveDrawState(), State::PreDrawCountown);

    Tarsil::Core::TApplication::OnAppResumed.Invoke(nullptr);
    // The log was not cleared after the first resume, so its line still counts and the second
    // answer brings the total to two.
    RunUntilNetwork([&] { return LogCount("Draw Delta") == 2; });
    EXPECT_EQ(Checks(), before + 2);
}

TEST_F(KenoPathManagerTest, AResumeAnsweredWithTheLiveDrawingShowsTheDefaultTimeAsTheNewOne) {
    MakeManager();
    server->SetCase(CHECK_PATH, "live-draw");
    Engine::Log::Clear();
    Tarsil::Core::TApplication::OnAppResumed.Invoke(nullptr);
    RunUntilNetwork([&] { return Logged("Draw Delta"); });
    // In this case the new time prints as DateTime::MinValue and the delta as 0, rather than a
    // huge negative span. The state stays Undefined, since a resume only logs the answer.
    EXPECT_TRUE(Logged("\nNew Next Draw Warning " + DateTime::MinValue.ToString() + "\nDraw Delta 0"));
    EXPECT_EQ(manager->CurrentLiveDrawState(), State::Undefined);
}

TEST_F(KenoPathManagerTest, TheContextDisposesItsManagerSoRestartsLeaveOneSchedulerAndOneCheckPerResume) {
    // The first two contexts are disposed and the third is left running. A manager that outlived
    // its context would show up below as a second scheduler handle or a second check.
    for (int start = 0; start < 3; ++start) {
        auto app = AppContent::Instance();
        app->Environment = server->BaseURL();
        app->Init();
        if (start < 2) app->Dispose();
    }
    Frames(1);
    EXPECT_EQ(UpdateHandlesNamed("[UH] - DateTimeEventManager"), 1u);
    const auto before = Checks();
    Engine::Log::Clear();
    Tarsil::Core::TApplication::OnAppResumed.Invoke(nullptr);
    RunUntilNetwork([&] { return Logged("Draw Delta"); });
    // The wait above ends at the first answer. Half a second more gives a leftover manager time to
    // send its own check before the counts are taken.
    Advance(0.5);
    EXPECT_EQ(Checks(), before + 1);
    EXPECT_EQ(LogCount("Draw Delta"), 1u);
}

// --- Draw clock ------------------------------------------------------------------------------------

class KenoPathManagerOffsetTest : public KenoPathManagerTest, public testing::WithParamInterface<double> {};

// Seven minutes exceeds both countdowns, so an ignored offset cannot go unnoticed. At +420 s the
// raw times lie at -330 s and -270 s, which would look passed, and at -420 s they lie at 510 s and
// 570 s instead of 90 s and 150 s.
TEST_P(KenoPathManagerOffsetTest, AWarningNinetySecondsAheadCountsDownOnceWhateverTheServersClock) {
    MakeManager();
    const DateTime now = DateTime::UtcNow();
    manager->UpdateKenoState(Answer(90, 150, GetParam()));
    EXPECT_EQ(manager->CurrentLiveDrawState(), State::PreDrawCountown);
    EXPECT_NEAR(manager->SecondsUntilNextDrawWarning, 90.0f, 0.01f);
    EXPECT_NEAR(manager->SecondsUntilNextDraw, 150.0f, 0.01f);
    // Events are scheduled in device time, offset already applied, because they are compared with
    // the local clock.
    EXPECT_NEAR((manager->KenoDrawWarningEvent()->Time - now).TotalSeconds(), 90.0, 0.01);
    EXPECT_NEAR((manager->KenoDrawEvent()->Time - now).TotalSeconds(), 150.0, 0.01);
    EXPECT_EQ(recorder->Count("NOTIFY_KENO_PRE_LIVE_DRAW_COUNTDOWN"), 1u);
    // An equal answer must neither announce the countdown again nor add events: one warning and
    // one draw event remain.
    manager->UpdateKenoState(Answer(90, 150, GetParam()));
    EXPECT_EQ(recorder->Count("NOTIFY_KENO_PRE_LIVE_DRAW_COUNTDOWN"), 1u);
    EXPECT_EQ(manager->EventManager()->Events().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(ServerClock, KenoPathManagerOffsetTest,
                         testing::Values(0.0, 7 * 60 * 1000.0, -7 * 60 * 1000.0),
                         [](const testing::TestParamInfo<double>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // suffixes, and they must be unique, so a raw value such as -420000
                             // could not be used.
                             return info.param == 0  ? std::string("InStep")
                                    : info.param > 0 ? std::string("SevenMinutesAhead")
                                                     : std::string("SevenMinutesBehind");
                         });

TEST_F(KenoPathManagerTest, APassedWarningGivesTheWarningStateAtOnceWithoutItsEventOrAPoll) {
    MakeManager();
    manager->UpdateKenoState(Answer(-5, 60));
    EXPECT_EQ(manager->CurrentLiveDrawState(), State::PreDrawWarning);
    EXPECT_EQ(recorder->Count("NOTIFY_KENO_PRE_DRAW_READY"), 1u);
    const auto& events = manager->EventManager()->Events();
    // The warning event must be absent from the schedule, or the warning state would be entered a
    // second time.
    EXPECT_EQ(std::count(events.begin(), events.end(), manager->KenoDrawWarningEvent()), 0);
    EXPECT_EQ(manager->PendingPoll(), 0u);
    // Eight seconds outlasts the six-second poll interval, so a poll started by mistake would have
    // reached the server by now.
    Advance(8.0);
    EXPECT_EQ(Checks(), 0u);
}

TEST_F(KenoPathManagerTest, TheDrawEventRefreshesTheTimeLeftEachSecondThenGoesLiveAndTracksTheCardsPlayed) {
    tracking = std::make_unique<Vexlo::Testing::TrackingRecorder>();
    MakeManager();
    // The warning has already passed and the draw is 4.5 s away. The checks sit just after whole
    // seconds: 3.5 s are left after the first refresh and 2.5 s after the second, and by 5.05 s
    // the draw has gone live.
    manager->UpdateKenoState(Answer(-5, 4.5, 0, Bar({0, 2})));
    Advance(1.05);
    EXPECT_NEAR(manager->SecondsUntilNextDraw, 3.5f, 0.05f);
    Advance(1.0);
    EXPECT_NEAR(manager->SecondsUntilNextDraw, 2.5f, 0.05f);
    EXPECT_EQ(manager->CurrentLiveDrawState(), State::PreDrawWarning);
    Advance(3.0);
    EXPECT_EQ(manager->CurrentLiveDrawState(), State::LiveDraw);
    EXPECT_EQ(recorder->Count("NOTIFY_KENO_LIVE_DRAW_READY"), 1u);
    const auto& deliveries = tracking->Deliveries();
    auto it = std::find_if(deliveries.begin(), deliveries.end(),
                           [](const auto& d) { return d.event == "KENO_LIVEDRAW_START"; });
    ASSERT_NE(it, deliveries.end());
    // Played is the number of completed cards, here cards 0 and 2, and it is sent as text.
    EXPECT_EQ(it->params, (Vexlo::Testing::TrackingRecorder::Params{{"Played", "2"}}));
}

TEST_F(KenoPathManagerTest, WhileTheDrawingIsLiveThePollRepeatsEverySixSecondsWithOnePending) {
    MakeManager();
    server->SetCase(CHECK_PATH, "live-draw");
    // Here the warning time is reached by its event, 1.5 s on, and that starts the poll. An answer
    // whose warning has already passed starts none.
    manager->UpdateKenoState(Answer(1.5, 300));
    Advance(2.05);
    EXPECT_EQ(manager->CurrentLiveDrawState(), State::PreDrawWarning);
    EXPECT_NE(manager->PendingPoll(), 0u);
    // Just short of the six-second interval, so nothing may have been sent yet.
    Advance(5.8);
    EXPECT_EQ(Checks(), 0u);
    for (size_t poll = 1; poll <= 3; ++poll) {
        // An answer schedules the next poll six seconds on: the clock stands from the poll's frame to
        // its answer, so that the next one is due at a known time.
        RunUntil([&] { return manager->PendingPoll() == 0; }, 0.5);
        // Waiting for the count alone would stop before the answer is handled. A new pending poll
        // shows that the answer has arrived and scheduled its successor.
        RunUntilNetwork([&] { return Checks() == poll && manager->PendingPoll() != 0; });
        EXPECT_EQ(Checks(), poll);
        Advance(5.8);
        EXPECT_EQ(Checks(), poll);
    }
    EXPECT_GE(LogCount("HandleCheckKenoPathSuccess - Live Drawing Now"), 3u);
}

TEST_F(KenoPathManagerTest, CompletedCardsSetTheIndexColourAndTheMiniPathAfterTheLastCard) {
    MakeManager();
    manager->UpdateKenoState(Answer(90, 150, 0, Bar({0, 2})));
    // The index is the number of completed cards, not the position of the last one: two cards give
    // 2, and all five give 5 below. Index 2 picks the third colour, blue. The mini path is item 2
    // * 2 - 1 = 3, while five cards would give 9, past the last item 8.
    EXPECT_EQ(manager->CurrentCardIndex, 2);
    EXPECT_EQ(manager->CurrentKenoColor, Engine::Color(0, 0, 1, 1));
    EXPECT_TRUE(manager->ProgressBar()->Items[3]->IsUnlocked);
    EXPECT_TRUE(Logged("[UpdateCurrentMinipathUnlockedState] minipathIndex=3 - cardindex=2"));

    // Five cards: the colour stays, no mini path is marked.
    manager->UpdateKenoState(Answer(90, 150, 0, Bar({0, 1, 2, 3, 4})));
    EXPECT_EQ(manager->CurrentCardIndex, 5);
    EXPECT_EQ(manager->CurrentKenoColor, Engine::Color(0, 0, 1, 1));
}

TEST_F(KenoPathManagerTest, ACardIndexOutOfRangeIsLoggedAndClamped) {
    MakeManager();
    Engine::Log::Clear();
    // Below the range the first colour is returned and above it the last: -1 becomes 0 and 3
    // becomes 2. Both log the index as supplied, before clamping.
    EXPECT_EQ(manager->GetKenoColorForCard(-1), Engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(Logged("The supplied cardIndex=-1, is out of bounds (cardCount=3)."));
    EXPECT_EQ(manager->GetKenoColorForCard(3), Engine::Color(0, 0, 1, 1));
    EXPECT_TRUE(Logged("The supplied cardIndex=3, is out of bounds (cardCount=3)."));
    EXPECT_EQ(manager->GetKenoColorForCard(1), Engine::Color(0, 1, 0, 1));
}

TEST_F(KenoPathManagerTest, ForcingTheTutorialCountsOnlyBeforeItsFirstUse) {
    AppContent::Instance()->TutorialManager = Make<Vexlo::Lotto::Manager::TutorialManager>();
    MakeManager();
    // Sent before the controller is first asked for, so the choice made on that first call sees
    // the flag.
    EXPECT_TRUE(manager->ReceiveMessage("DEBUG_FORCE_KENO_TUTORIAL", true));
    auto first = manager->TutorialController();
    EXPECT_TRUE(std::dynamic_pointer_cast<Vexlo::Keno::ViewKenoTutorialController>(first));

    auto other = KenoPathManager::Create();
    EXPECT_TRUE(
        std::dynamic_pointer_cast<Vexlo::Keno::NullKenoTutorialController>(other->TutorialController()));
    // The call above has already created and kept the null controller, so the message comes too
    // late to change it.
    other->ReceiveMessage("DEBUG_FORCE_KENO_TUTORIAL", true);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<Vexlo::Keno::NullKenoTutorialController>(other->TutorialController()));
    // Teardown disposes only the fixture's manager, so this second one has to be disposed here.
    other->Dispose();
    EXPECT_FALSE(manager->ReceiveMessage("NOT_A_MESSAGE", {}));
}

}  // namespace
