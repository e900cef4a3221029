/*
 * Checks the state rules that ad handles share, mostly through a scripted handle whose load and
 * show are finished by the test, and then the null handle and the unit records. A recorder listens
 * to the handle and keeps the names of its events in order, so a test compares states, events and
 * log lines together. Time and frames move only when a test calls Advance or Frames, which lets it
 * look at a handle just before and just after a limit. The recorder has to listen before the call
 * under test, because many events are raised inside that call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/framework/AdUnitVO.h"
#include "ads/framework/NullAdHandle.h"
#include "ads/framework/NullAdUnitVO.h"
#include "ads/framework/RewardedVideoDataVO.h"
#include "ads/framework/tests/ScriptedAdHandle.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"

namespace {

using AdTesting::EventRecorder;
using AdTesting::ScriptedAdHandle;
using Tarsil::Ads::Handle::AdHandleState;
using Tarsil::Ads::Handle::NullAdHandle;
using S = AdHandleState;

class AdHandleTest : public Engine::Testing::EngineTest {
protected:
    // The handle's own lines, in order.
    static std::vector<std::string> HandleLines(const std::string& className = "ScriptedAdHandle") {
        // Filters by the class name in brackets, so lines written by other classes during the same
        // call are left out.
        std::vector<std::string> lines;
        for (const auto& line : Engine::Log::Lines())
            if (line.text.find("[" + className + "]") != std::string::npos) lines.push_back(line.text);
        return lines;
    }
};

// Every row of the five state tables: the state the handle is in, what is called, the line it
// writes (with the state before the change), the state after and the events raised.
TEST_F(AdHandleTest, EachCallFollowsItsStateTable) {
    // One case of the table; message is the text between the class name and the State part of the
    // log line.
    struct Row {
        S before;
        const char* call;
        const char* message;
        S after;
        std::vector<std::string> events;
    };
    // Some rows are easy to break: a success that comes after Timeout is still accepted and gives
    // LoadComplete, a second failure from Error raises LoadFailure again, and Expire ends in Error
    // but raises Expire alone. Load on a loaded handle repeats LoadSuccess, so a late caller still
    // gets an answer, while Load on a loading one raises nothing.
    const std::vector<Row> rows = {
        {S::Timeout, "Load", "Load: (Error)", S::Timeout, {"LoadFailure"}},
        {S::Error, "Load", "Load: (Error)", S::Error, {"LoadFailure"}},
        {S::Showing, "Load", "Load: (Error Already Showing/Shown)", S::Showing, {"LoadFailure"}},
        {S::ShowComplete, "Load", "Load: (Error Already Showing/Shown)", S::ShowComplete, {"LoadFailure"}},
        {S::LoadComplete, "Load", "Load: (Already Called)", S::LoadComplete, {"LoadSuccess"}},
        {S::Loading, "Load", "Load: (Already Called)", S::Loading, {}},
        {S::Idle, "Load", "Load:", S::Loading, {}},
        {S::Timeout, "Show", "Show: (Error)", S::Timeout, {"ShowFailure"}},
        {S::Error, "Show", "Show: (Error)", S::Error, {"ShowFailure"}},
        {S::Idle, "Show", "Show: (Not Loaded Yet)", S::Loading, {}},
        {S::Loading, "Show", "Show: (Not Loaded Yet)", S::Loading, {}},
        {S::LoadComplete, "Show", "Show:", S::Showing, {"ShowStart"}},
        {S::Showing, "Show", "Show: (Already Showing)", S::Showing, {}},
        {S::ShowComplete, "Show", "Show: (Already Done Showing)", S::ShowComplete, {"ShowFailure"}},
        {S::LoadComplete, "CompleteLoad(true)", "CompleteLoad: (Already called)", S::LoadComplete, {}},
        {S::Showing, "CompleteLoad(false)", "CompleteLoad: (Already called)", S::Showing, {}},
        {S::ShowComplete, "CompleteLoad(true)", "CompleteLoad: (Already called)", S::ShowComplete, {}},
        {S::Loading, "CompleteLoad(true)", "CompleteLoad: (Success)", S::LoadComplete, {"LoadSuccess"}},
        {S::Timeout, "CompleteLoad(true)", "CompleteLoad: (Success)", S::LoadComplete, {"LoadSuccess"}},
        {S::Loading, "CompleteLoad(false)", "CompleteLoad: (Failure)", S::Error, {"LoadFailure"}},
        {S::Error, "CompleteLoad(false)", "CompleteLoad: (Failure)", S::Error, {"LoadFailure"}},
        {S::ShowComplete, "CompleteShow(true)", "CompleteShow: (Already called)", S::ShowComplete, {}},
        {S::Showing, "CompleteShow(true)", "CompleteShow: (Success)", S::ShowComplete, {"ShowSuccess"}},
        {S::Showing, "CompleteShow(false)", "CompleteShow: (Failure)", S::Error, {"ShowFailure"}},
        {S::LoadComplete, "CompleteShow(false)", "CompleteShow: (Failure)", S::Error, {"ShowFailure"}},
        {S::Timeout, "Expire", "Expire: (Error)", S::Timeout, {}},
        {S::Error, "Expire", "Expire: (Error)", S::Error, {}},
        {S::LoadComplete, "Expire", "Expire:", S::Error, {"Expire"}},
        {S::Showing, "Expire", "Expire:", S::Error, {"Expire"}},
    };
    for (const auto& row : rows) {
        const std::string label = std::string(row.call) + " from " + ToString(row.before);
        // Each row gets a new handle and recorder, so counts and events start from nothing and
        // rows cannot affect each other.
        auto handle = Make<ScriptedAdHandle>();
        auto recorder = Make<EventRecorder>();
        recorder->Listen(*handle);
        handle->Force(row.before);
        // Cleared after the state is forced, so the first line found below belongs to the call
        // under test.
        Engine::Log::Clear();
        const std::string call = row.call;
        // A call name that matches none of these runs nothing; the row then stops the test at the
        // check for empty lines.
        if (call == "Load") handle->Load(0);
        if (call == "Show") handle->Show();
        if (call == "CompleteLoad(true)") handle->FinishLoad(true);
        if (call == "CompleteLoad(false)") handle->FinishLoad(false);
        if (call == "CompleteShow(true)") handle->FinishShow(true);
        if (call == "CompleteShow(false)") handle->FinishShow(false);
        if (call == "Expire") handle->ExpireNow();
        auto lines = HandleLines();
        ASSERT_FALSE(lines.empty()) << label;
        // Only the first line is compared, since one call can write several: Show from Idle also
        // starts a load. For Load from Idle the expected line is <color=#00FF00>[ScriptedAdHandle]
        // Load: State='Idle'</color>.
        EXPECT_EQ(lines.front(), "<color=#00FF00>[ScriptedAdHandle] " + std::string(row.message) +
                                     " State='" + ToString(row.before) + "'</color>")
            << label;
        EXPECT_EQ(handle->CurrentState(), row.after) << label;
        EXPECT_EQ(recorder->events, row.events) << label;
        // Load and Show both start the real load from Idle, once; from the other states neither
        // may start it again.
        EXPECT_EQ(handle->loads, row.before == S::Idle ? 1 : 0) << label;
        // The call is part of the condition because other rows start from LoadComplete too, and
        // those must not show the ad.
        EXPECT_EQ(handle->shows, row.before == S::LoadComplete && call == "Show" ? 1 : 0) << label;
    }
}

TEST_F(AdHandleTest, ShowOnAFreshHandleLoadsWithoutTimeOutAndShowsOnceLoaded) {
    auto handle = Make<ScriptedAdHandle>();
    auto recorder = Make<EventRecorder>();
    recorder->Listen(*handle);
    // A listener of the load success sees the loaded state, before the show begins.
    AdHandleState seenOnLoad = S::Idle;
    handle->OnLoadSuccess().Add([&] { seenOnLoad = handle->CurrentState(); });
    EXPECT_FALSE(handle->AutoShow());
    handle->Show();
    // The early Show is remembered as AutoShow, which is what turns the later load success into a
    // show.
    EXPECT_TRUE(handle->AutoShow());
    EXPECT_EQ(handle->CurrentState(), S::Loading);
    EXPECT_TRUE(Engine::Log::Contains("StartTimeout: (Skipped timeout='0')"));
    handle->FinishLoad(true);
    EXPECT_EQ(seenOnLoad, S::LoadComplete);
    // The order matters: listeners hear that the load succeeded before they hear that the show has
    // started.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"LoadSuccess", "ShowStart"}));
    EXPECT_EQ(handle->CurrentState(), S::Showing);
    EXPECT_EQ(handle->shows, 1);
}

TEST_F(AdHandleTest, TimeOutsAreArmedOnlyForAPositiveTimeOutOfALoadStillRunning) {
    for (float timeout : {0.0f, -1.0f}) {
        auto handle = Make<ScriptedAdHandle>();
        handle->Load(timeout);
        // The value is part of the text, so the line for 0 cannot satisfy the check for -1.
        EXPECT_TRUE(Engine::Log::Contains(std::string("StartTimeout: (Skipped timeout='") +
                                          (timeout == 0 ? "0" : "-1") + "')"))
            << timeout;
        // With no limit set, the load is still waiting after 30 seconds.
        Advance(30);
        EXPECT_EQ(handle->CurrentState(), S::Loading) << timeout;
    }
    // Loaded inside InternalLoad: nothing to time out.
    auto quick = Make<ScriptedAdHandle>();
    quick->loadAtOnce = true;
    // Removes the lines of the two handles above, so the skip found next was written for this one.
    Engine::Log::Clear();
    quick->Load(3);
    EXPECT_TRUE(Engine::Log::Contains("StartTimeout: (Skipped already loaded)"));
    // Goes past the 3 seconds asked for, so a limit armed by mistake would have fired by now.
    Advance(5);
    EXPECT_EQ(quick->CurrentState(), S::LoadComplete);
    EXPECT_EQ(quick->timeouts, 0);
}

TEST_F(AdHandleTest, AnUnansweredLoadEndsInTimeoutOnce) {
    auto handle = Make<ScriptedAdHandle>();
    auto recorder = Make<EventRecorder>();
    recorder->Listen(*handle);
    handle->Load(10);
    handle->Load(10);  // only logs
    EXPECT_EQ(handle->loads, 1);
    // 9.9 seconds fall just short of the limit of 10; the further 0.2 make 10.1 and pass it.
    Advance(9.9);
    EXPECT_EQ(handle->CurrentState(), S::Loading);
    Advance(0.2);
    EXPECT_EQ(handle->CurrentState(), S::Timeout);
    Advance(20);
    EXPECT_EQ(handle->timeouts, 1);
    // A time-out raises its own event and no LoadFailure, so a caller that waits for the outcome
    // of a load has to listen to both.
    EXPECT_EQ(recorder->events, std::vector<std::string>{"Timeout"});
    // The line still says Loading: it is written before the state changes to Timeout.
    EXPECT_TRUE(
        Engine::Log::Contains("HandleAdTimeout: [ScriptedAdHandle] Name='unit', Network='scripted', "
                              "State='Loading'"));
}

TEST_F(AdHandleTest, ALoadThatEndsInTimeCancelsItsTimeOut) {
    auto handle = Make<ScriptedAdHandle>();
    handle->Load(2);
    Advance(1);
    // Finishes at second 1 of 2. The next 5 seconds run well past the limit, and the handle must
    // stay loaded.
    handle->FinishLoad(true);
    Advance(5);
    EXPECT_EQ(handle->CurrentState(), S::LoadComplete);
    EXPECT_EQ(handle->timeouts, 0);
}

TEST_F(AdHandleTest, RewardStartsEmptyAndIsReplacedWhole) {
    auto handle = Make<ScriptedAdHandle>();
    // A copy of the shared pointer, which keeps the first record alive; the new record therefore
    // cannot reuse its address, and the comparison below is sound.
    auto first = handle->Reward();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Amount(), 0);
    EXPECT_EQ(first->Type(), "no_reward");
    handle->Grant(25, "coins");
    EXPECT_NE(handle->Reward(), first);
    // Whoever holds the earlier record does not see it change when a reward is granted.
    EXPECT_EQ(first->Type(), "no_reward");
    EXPECT_EQ(handle->Reward()->Amount(), 25);
    EXPECT_EQ(handle->NetworkKey(), "scripted");
}

// A used-up handle lets its timer object go once its events have run; a handle still waiting
// keeps it.
TEST_F(AdHandleTest, ATimerIsReleasedOnceTheHandleIsUsedUp) {
    auto shown = Make<ScriptedAdHandle>();
    shown->Load(5);
    EXPECT_TRUE(shown->HasTimer());
    shown->FinishLoad(true);
    shown->Show();
    // A loaded or showing handle still needs its timer, so it is released at ShowComplete and not
    // at the end of the load.
    EXPECT_TRUE(shown->HasTimer());
    shown->FinishShow(true);
    EXPECT_FALSE(shown->HasTimer());

    auto timedOut = Make<ScriptedAdHandle>();
    bool timerDuringEvent = false;
    // Samples the timer from inside the event, to prove that the release comes after the listeners
    // and not before them.
    timedOut->OnTimeout().Add([&] { timerDuringEvent = timedOut->HasTimer(); });
    timedOut->Load(1);
    Advance(1.5);
    EXPECT_EQ(timedOut->CurrentState(), S::Timeout);
    EXPECT_TRUE(timerDuringEvent);
    EXPECT_FALSE(timedOut->HasTimer());

    // A completion that still arrives is taken; a handle moved on by it keeps working.
    timedOut->FinishLoad(true);
    EXPECT_EQ(timedOut->CurrentState(), S::LoadComplete);
}

TEST_F(AdHandleTest, TheTextFormNamesTheClassUnitNetworkAndState) {
    // The constructor takes the network key first and the unit name second, while the text form
    // prints the unit first.
    auto handle = Make<ScriptedAdHandle>("mopub", "PostRoll");
    EXPECT_EQ(handle->ToString(), "[ScriptedAdHandle] Name='PostRoll', Network='mopub', State='Idle'");
}

TEST_F(AdHandleTest, ANullHandleFailsItsLoadOneFrameLater) {
    auto handle = Make<NullAdHandle>("missing", "PostRoll");
    auto recorder = Make<EventRecorder>();
    recorder->Listen(*handle);
    EXPECT_EQ(handle->NetworkKey(), "missing");
    EXPECT_EQ(handle->AdUnitName(), "PostRoll");
    handle->Load(0);
    // The failure must not arrive inside Load: until the next frame the state is Loading and no
    // event has been raised.
    EXPECT_EQ(handle->CurrentState(), S::Loading);
    EXPECT_TRUE(recorder->events.empty());
    Frames(1);
    EXPECT_EQ(handle->CurrentState(), S::Error);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"LoadFailure"});
    // Further frames must not repeat the failure, as the posted call runs once.
    Frames(3);
    EXPECT_EQ(recorder->events.size(), 1u);
}

TEST_F(AdHandleTest, ANullHandleShownFromIdleFailsItsLoadAndNeverShows) {
    auto handle = Make<NullAdHandle>("missing", "PostRoll");
    auto recorder = Make<EventRecorder>();
    recorder->Listen(*handle);
    // Show on an idle handle starts a load. That load fails, so the show never begins and the
    // recorder holds LoadFailure without any ShowFailure; a caller that listens only for the
    // outcome of the show would hear nothing.
    handle->Show();
    EXPECT_EQ(handle->CurrentState(), S::Loading);
    Frames(2);
    EXPECT_EQ(handle->CurrentState(), S::Error);
    EXPECT_EQ(recorder->events, std::vector<std::string>{"LoadFailure"});
    EXPECT_TRUE(Engine::Log::Contains(
        "<color=#00FF00>[NullAdHandle] CompleteLoad: (Failure) State='Loading'</color>"));
}

TEST_F(AdHandleTest, UnitRecordsPrintThemselvesAndANullUnitHasNoId) {
    Tarsil::Ads::Data::NullAdUnitVO null("PostRoll");
    EXPECT_EQ(null.Name(), "PostRoll");
    EXPECT_EQ(null.AdUnitId(), "");
    EXPECT_EQ(null.Type(), Tarsil::Ads::Data::AdType::Null);
    // The arguments are name, id and type, whereas the text form starts with the type.
    Tarsil::Ads::Data::AdUnitVO unit("p", "u", Tarsil::Ads::Data::AdType::Rewarded);
    EXPECT_EQ(unit.ToString(), "[AdUnitVO] Type='Rewarded', Name='p', AdUnitId'u'");
}

}  // namespace
