/*
 * Registers events near a pinned moment, steps engine time by hand and compares the handler calls
 * with an expected list. The fixture owns the manager and a shared list of tagged strings; Watch
 * connects an event's two signals to that list, so one vector shows both what was raised and in
 * what order. The manager looks at its events in passes about a second apart, and the odd
 * fractions in the Advance calls place each check clearly before or after a pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/DateTimeEventManager.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/system/DateTime.h"

namespace {

using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using Vexlo::Lotto::Manager::DateTimeEvent;
using Vexlo::Lotto::Manager::DateTimeEventManager;

// The scheduler on the stepped engine clock: the device clock follows it from a fixed moment.
class DateTimeEventManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clock is pinned before the manager is created, so the manager and the event times
        // built from UtcNow share one stepped time from the start.
        DateTime::FollowEngineClockFrom(DateTime(2026, 12, 28, 17, 0, 0, DateTimeKind::Utc));
        manager = DateTimeEventManager::Create();
    }
    void TearDown() override {
        if (manager) manager->Dispose();
        manager.reset();
        EngineTest::TearDown();
    }

    // Records what the event raises, tagged with its name.
    void Watch(const std::shared_ptr<DateTimeEvent>& e, const std::string& name) {
        // The name is captured by value because the caller's string may be a temporary that is
        // gone before the event is raised.
        e->OnUpdate.Add([this, name] { raised.push_back(name + ":update"); });
        e->OnComplete.Add([this, name] { raised.push_back(name + ":complete"); });
    }
    size_t Count(const std::string& entry) const { return std::count(raised.begin(), raised.end(), entry); }
    static bool Logged(const std::string& part) {
        for (const auto& line : Engine::Log::Lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<DateTimeEventManager> manager;
    std::vector<std::string> raised;
};

TEST_F(DateTimeEventManagerTest,
       ATimeNowIsRefusedWithItsLocalTimeAndOneMillisecondAheadCompletesOnTheNextPass) {
    const DateTime now = DateTime::UtcNow();
    // A refused registration still returns an event, which Watch dereferences; the refusal shows
    // in the log line and in the empty list.
    auto refused = manager->RegisterEvent(now, 0);
    Watch(refused, "now");
    EXPECT_TRUE(Logged(now.ToLocalTime().ToString()));
    EXPECT_TRUE(manager->Events().empty());

    auto soon = manager->RegisterEvent(now.AddMilliseconds(1), 0);
    Watch(soon, "soon");
    ASSERT_EQ(manager->Events().size(), 1u);
    Advance(1.05);
    EXPECT_EQ(raised, std::vector<std::string>{"soon:complete"});
    EXPECT_TRUE(manager->Events().empty());
    // The exact comparison after five more seconds shows that completion is raised once and that
    // the refused event stays silent.
    Advance(5.0);
    EXPECT_EQ(raised, std::vector<std::string>{"soon:complete"});
}

TEST_F(DateTimeEventManagerTest, ALocalTimeAMinuteAheadUpdatesEachPassAndCompletesAboutAMinuteLater) {
    auto local = DateTime::UtcNow().AddMinutes(1).ToLocalTime();
    ASSERT_EQ(local.Kind(), DateTimeKind::Local);
    auto e = manager->RegisterEvent(local, 0);
    // Registration converts the time: the caller passes a Local value and the event holds it as
    // Utc.
    EXPECT_EQ(e->Time.Kind(), DateTimeKind::Utc);
    Watch(e, "minute");
    Advance(59.5);
    EXPECT_EQ(Count("minute:complete"), 0u);
    // With a pass about every second, 59.5 seconds give 58 or 59 updates, depending on where the
    // passes fall, so a range is checked instead of one number.
    EXPECT_GE(Count("minute:update"), 58u);
    EXPECT_LE(Count("minute:update"), 59u);
    const size_t updates = Count("minute:update");
    Advance(1.6);
    EXPECT_EQ(Count("minute:complete"), 1u);
    // The pass that completes raises no update.
    EXPECT_EQ(Count("minute:update"), updates);
    EXPECT_EQ(raised.back(), "minute:complete");
}

TEST_F(DateTimeEventManagerTest, APassedTimeCompletesOnlyAndSameTimesCompleteInRegistrationOrder) {
    // The passes at about 1 and 2 seconds find 2.5 still ahead and raise updates; the one at about
    // 3 finds it passed and completes. That makes two update rounds and one completion round, each
    // in registration order.
    const DateTime at = DateTime::UtcNow().AddSeconds(2.5);
    auto first = manager->RegisterEvent(at, 0);
    auto second = manager->RegisterEvent(at, 0);
    auto bare = manager->RegisterEvent(at, 0);  // no handlers: still completes and goes
    Watch(first, "first");
    Watch(second, "second");
    Advance(3.05);
    EXPECT_EQ(raised, (std::vector<std::string>{"first:update", "second:update", "first:update",
                                                "second:update", "first:complete", "second:complete"}));
    EXPECT_TRUE(manager->Events().empty());
}

TEST_F(DateTimeEventManagerTest, AnUnregisteredEventNeverCompletesAndASecondUnregisterAnswersFalse) {
    auto e = manager->RegisterEvent(DateTime::UtcNow().AddSeconds(3), 0);
    Watch(e, "gone");
    EXPECT_TRUE(manager->UnregisterEvent(e));
    EXPECT_FALSE(manager->UnregisterEvent(e));
    EXPECT_FALSE(manager->UnregisterEvent(nullptr));
    // Five seconds run well past the three-second mark, so a registration that had survived would
    // have been heard.
    Advance(5.0);
    EXPECT_TRUE(raised.empty());
}

TEST_F(DateTimeEventManagerTest, AServerOffsetChangesNothingAndTheLastOneIsKeptAlsoFromARefusedCall) {
    auto e = manager->RegisterEvent(DateTime::UtcNow().AddSeconds(2.5), 420000.0);
    Watch(e, "offset");
    EXPECT_EQ(manager->ServerOffset(), 420000.0);
    // This time is already five seconds past, so the event is refused and the list keeps its one
    // entry, yet the offset is stored.
    manager->RegisterEvent(DateTime::UtcNow().AddSeconds(-5), -1234.0);
    EXPECT_EQ(manager->ServerOffset(), -1234.0);
    EXPECT_EQ(manager->Events().size(), 1u);
    // An unshifted 2.5-second event completes on the pass near 3 seconds, between the checks at
    // 2.05 and 3.05.
    Advance(2.05);
    EXPECT_EQ(Count("offset:complete"), 0u);
    Advance(1.0);
    EXPECT_EQ(Count("offset:complete"), 1u);
}

TEST_F(DateTimeEventManagerTest, AfterDisposalNoHandlerRuns) {
    auto e = manager->RegisterEvent(DateTime::UtcNow().AddSeconds(2.5), 0);
    Watch(e, "late");
    Advance(1.05);
    ASSERT_EQ(Count("late:update"), 1u);
    // TearDown disposes the manager again after this call, so Dispose has to accept being called
    // twice.
    manager->Dispose();
    Advance(5.0);
    EXPECT_EQ(raised, std::vector<std::string>{"late:update"});
}

}  // namespace
