#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/UpdateHandle.h"

using Tarsil::DelayedExecution::UpdateHandle;

namespace {
class UpdateHandleTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        h = UpdateHandle::Create("test");
    }
    void TearDown() override {
        h->Dispose();
        EngineTest::TearDown();
    }
    std::shared_ptr<UpdateHandle> h;
};
}  // namespace

TEST_F(UpdateHandleTest, HandlesLiveUnderOneKeptCollection) {
    auto other = UpdateHandle::Create("other");
    auto collection = Engine::SceneObject::Find("[Update Handles]");
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->transform()->childCount(), 2u);
    EXPECT_EQ(h->SceneObject()->name(), "[UH] - test");
    EXPECT_EQ(collection->sceneHandle(), 0);
    other->Dispose();
}

TEST_F(UpdateHandleTest, IdsStartAtOneAndWrapPastZero) {
    EXPECT_EQ(h->CallLaterFrames(1, [] {}), 1u);
    EXPECT_EQ(h->CallLaterFrames(1, [] {}), 2u);
    UpdateHandle::sz_CallID = std::numeric_limits<uint32_t>::max() - 1;
    EXPECT_EQ(h->CallLaterFrames(1, [] {}), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(h->CallLaterFrames(1, [] {}), 1u);
}

TEST_F(UpdateHandleTest, FrameCallsRunOnTheCountedTick) {
    struct Case {
        uint32_t frames;
        int ranAfterFrame;
    };
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{0, 1}}) {
        int ran = 0, frame = 0, at = -1;
        h->CallLaterFrames(c.frames, [&] {
            ++ran;
            at = frame;
        });
        for (frame = 1; frame <= 5; ++frame)
            Frames(1);
        EXPECT_EQ(ran, 1) << c.frames;
        EXPECT_EQ(at, c.ranAfterFrame) << c.frames;
    }
}

TEST_F(UpdateHandleTest, CallScheduledInsideOwnTickRunsOnNextFrame) {
    std::vector<uint64_t> ranAt;
    uint32_t second = 0;
    h->CallLaterFrames(1, [&] {
        ranAt.push_back(Engine::Time::frameCount());
        second = h->CallLaterFrames(1, [&] { ranAt.push_back(Engine::Time::frameCount()); });
    });
    Frames(3);
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_EQ(ranAt[1], ranAt[0] + 1);
    EXPECT_NE(second, 0u);
}

TEST_F(UpdateHandleTest, SecondsCallsUseRealTimeNotScaledTime) {
    Engine::Time::SetTimeScale(0);
    int ran = 0;
    h->CallLaterSeconds(0.5f, [&] { ++ran; });
    Frames(29);
    EXPECT_EQ(ran, 0);
    Frames(1);  // 30 frames of 1/60 s
    EXPECT_EQ(ran, 1);
}

TEST_F(UpdateHandleTest, RepeatingSecondsRunLoopsThenEnd) {
    std::vector<double> at;
    uint32_t id = h->CallLaterEverySeconds(
        1, [&] { at.push_back(Engine::Time::realtimeSinceStartup()); }, 3);
    Advance(5);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 1.0, 0.02);
    EXPECT_NEAR(at[2], 3.0, 0.02);
    EXPECT_EQ(h->ActiveCallCount(), 0u);
    h->CancelCall(id);  // ended: ignored
}

TEST_F(UpdateHandleTest, EndlessRepeatCatchesUpOneRunPerTickAfterAGap) {
    std::vector<uint64_t> frames;
    uint32_t id = h->CallLaterEverySeconds(
        1, [&] { frames.push_back(Engine::Time::frameCount()); }, 0);
    Frames(1, 0.0);  // the handle begins
    Frames(1, 5.0);  // a 5-second gap
    Frames(10);
    ASSERT_EQ(frames.size(), 5u);
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], frames[i - 1] + 1);
    h->CancelCall(id);
    Advance(3);
    EXPECT_EQ(frames.size(), 5u);
}

TEST_F(UpdateHandleTest, RepeatingFramesRunEveryNthTick) {
    std::vector<uint64_t> frames;
    h->CallLaterEveryFrames(
        2, [&] { frames.push_back(Engine::Time::frameCount()); }, 3);
    Frames(10);
    EXPECT_EQ(frames, (std::vector<uint64_t>{2, 4, 6}));
}

TEST_F(UpdateHandleTest, CallCancelledByAnotherListenerInTheSameTickDoesNotRun) {
    bool ran = false;
    uint32_t victim = 0;
    h->CallLaterFrames(1, [&] { h->CancelCall(victim); });
    victim = h->CallLaterFrames(1, [&] { ran = true; });
    Frames(2);
    EXPECT_FALSE(ran);
}

TEST_F(UpdateHandleTest, DisposedHandleRunsNothingAndSchedulesNothing) {
    bool ran = false;
    uint32_t id = h->CallLaterSeconds(0.1f, [&] { ran = true; });
    h->CallLaterEveryFrames(
        1, [&] { ran = true; }, 0);
    h->Dispose();
    EXPECT_EQ(h->CallLaterSeconds(0.1f, [&] { ran = true; }), 0u);
    EXPECT_EQ(h->CallLaterFrames(1, [&] { ran = true; }), 0u);
    h->CancelCall(id);
    Advance(1);
    EXPECT_FALSE(ran);
}

TEST_F(UpdateHandleTest, CallbackMayDisposeItsOwnHandle) {
    int ran = 0;
    h->CallLaterFrames(1, [&] {
        ++ran;
        h->Dispose();
    });
    h->CallLaterEveryFrames(
        1, [&] { ++ran; }, 0);
    Frames(3);
    EXPECT_EQ(ran, 1);  // disposing cancelled the repeating call queued behind it in the same tick
    EXPECT_TRUE(h->IsDisposed());
}

TEST_F(UpdateHandleTest, EventsFollowTheEngineHooks) {
    std::vector<std::string> order;
    h->AddOnUpdateCallback([&] { order.push_back("update"); })
        ->AddOnPreUpdateCallback([&] { order.push_back("pre"); })
        ->AddOnAfterUpdateCallback([&] { order.push_back("after"); });
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"pre", "update", "after"}));
    int fixed = 0;
    h->AddOnFixedStepUpdateCallback([&] { ++fixed; });
    Frames(1, 0.1);
    EXPECT_EQ(fixed, 5);
}

// A call whose callback is missing or throws still ends on schedule and leaves the handle; the
// engine logs the exception. A counted repeat counts a throwing run.
TEST_F(UpdateHandleTest, CallsWithoutACallbackOrWithAThrowingOneStillEnd) {
    struct Case {
        const char* name;
        bool throws;
        int expectedRuns;
        std::function<uint32_t(UpdateHandle&, std::function<void()>)> schedule;
    };
    const std::vector<Case> cases = {
        {"once after frames, no callback", false, 0,
         [](UpdateHandle& u, auto) { return u.CallLaterFrames(1, nullptr); }},
        {"once after seconds, no callback", false, 0,
         [](UpdateHandle& u, auto) { return u.CallLaterSeconds(0.01f, nullptr); }},
        {"every frame twice, no callback", false, 0,
         [](UpdateHandle& u, auto) { return u.CallLaterEveryFrames(1, nullptr, 2); }},
        {"once after frames, throwing", true, 1,
         [](UpdateHandle& u, auto f) { return u.CallLaterFrames(1, f); }},
        {"once after seconds, throwing", true, 1,
         [](UpdateHandle& u, auto f) { return u.CallLaterSeconds(0.01f, f); }},
        {"every frame twice, throwing", true, 2,
         [](UpdateHandle& u, auto f) { return u.CallLaterEveryFrames(1, f, 2); }},
        {"every second twice, throwing", true, 2,
         [](UpdateHandle& u, auto f) { return u.CallLaterEverySeconds(0.01f, f, 2); }},
    };
    for (const Case& c : cases) {
        Engine::Log::Clear();
        int runs = 0;
        const uint32_t id = c.schedule(*h, [&] {
            ++runs;
            throw std::runtime_error("callback failed");
        });
        ASSERT_NE(id, 0u) << c.name;
        Frames(6);
        EXPECT_EQ(runs, c.expectedRuns) << c.name;
        EXPECT_EQ(h->ActiveCallCount(), 0u) << c.name;
        EXPECT_EQ(Engine::Log::Contains("callback failed"), c.throws) << c.name;
    }
}

// Seconds calls run on the first tick at which the real time since they were scheduled reaches the
// delay, also for delays that end within a nanosecond of a frame and for handles that had nothing
// to do for a while.
TEST_F(UpdateHandleTest, SecondsCallsRunOnTheFirstTickPastTheirDelay) {
    struct Case {
        float seconds;
        uint64_t frame;  // frames of 1/60 s, that is 16,666,667 ns each
    };
    for (Case c : {Case{0.0f, 1}, Case{0.01f, 1}, Case{1.0f / 60.0f, 2}, Case{0.1f, 6}, Case{0.5f, 30},
                   Case{2.0f, 120}}) {
        Engine::Runtime::Reset();
        h = UpdateHandle::Create("test");
        Frames(3, 0.0);  // the handle begins and idles; no time passes
        uint64_t ranAt = 0;
        h->CallLaterSeconds(c.seconds, [&] { ranAt = Engine::Time::frameCount() - 3; });
        Frames(130);
        EXPECT_EQ(ranAt, c.frame) << c.seconds;
    }
}

// A handle with nothing to do picks up whatever it is given next on time.
TEST_F(UpdateHandleTest, IdleHandleTicksAgainOnTimeWhenGivenWork) {
    struct Case {
        const char* name;
        std::function<void(UpdateHandle&, std::function<void()>)> give;
        std::vector<uint64_t> expected;  // frames after the work was given
    };
    const std::vector<Case> cases = {
        {"frame call", [](UpdateHandle& u, auto f) { u.CallLaterFrames(2, f); }, {2}},
        {"repeating frame call", [](UpdateHandle& u, auto f) { u.CallLaterEveryFrames(3, f, 2); }, {3, 6}},
        {"seconds call", [](UpdateHandle& u, auto f) { u.CallLaterSeconds(0.05f, f); }, {3}},
        {"update listener",
         [](UpdateHandle& u, auto f) { u.AddOnUpdateCallback(f); },
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"pre-update listener",
         [](UpdateHandle& u, auto f) { u.AddOnPreUpdateCallback(f); },
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"after-update listener",
         [](UpdateHandle& u, auto f) { u.AddOnAfterUpdateCallback(f); },
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"fixed-step listener",
         [](UpdateHandle& u, auto f) { u.AddOnFixedStepUpdateCallback(f); },
         {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        Engine::Runtime::Reset();
        h = UpdateHandle::Create("test");
        // Busy for a while, then idle for a while: a listener comes and goes, a call runs.
        auto token = h->OnUpdate.Add([] {});
        Frames(2);
        h->OnUpdate.Remove(token);
        h->CallLaterFrames(1, [] {});
        Frames(5);
        std::vector<uint64_t> ran;
        const uint64_t start = Engine::Time::frameCount();
        c.give(*h, [&] { ran.push_back(Engine::Time::frameCount() - start); });
        Frames(8, 0.02);  // one fixed step a frame
        EXPECT_EQ(ran, c.expected) << c.name;
    }
}

// Work given to an idle handle from another handle's tick reaches it in the same frame when its
// turn in that frame is still to come, as the engine's order of handles has it.
TEST_F(UpdateHandleTest, HandleWokenDuringTheFrameRunsWhenItsTurnIsStillToCome) {
    struct Case {
        const char* name;
        bool targetFirst;
        bool listener;  // a listener is added, else a call of one frame scheduled
        uint64_t expected;
    };
    const std::vector<Case> cases = {
        {"call, target later", false, false, 1},
        {"call, target earlier", true, false, 2},
        {"listener, target later", false, true, 1},
        {"listener, target earlier", true, true, 2},
    };
    for (const Case& c : cases) {
        Engine::Runtime::Reset();
        h = UpdateHandle::Create("placeholder");
        std::shared_ptr<UpdateHandle> target, waker;
        if (c.targetFirst) target = UpdateHandle::Create("target");
        waker = UpdateHandle::Create("waker");
        if (!c.targetFirst) target = UpdateHandle::Create("target");
        Frames(1);
        const uint64_t start = Engine::Time::frameCount();
        uint64_t ranAt = 0;
        auto work = [&] {
            if (!ranAt) ranAt = Engine::Time::frameCount() - start;
        };
        waker->CallLaterFrames(1, [&] {
            if (c.listener) {
                target->OnUpdate.Add(work);
            } else {
                target->CallLaterFrames(1, work);
            }
        });
        Frames(3);
        EXPECT_EQ(ranAt, c.expected) << c.name;
        target->Dispose();
        waker->Dispose();
    }
}

// A handle waiting on a long call still takes frame work, listeners and deactivation as before.
TEST_F(UpdateHandleTest, HandleWaitingOnALongCallStillTicksForOtherWork) {
    std::vector<std::string> ran;
    h->CallLaterSeconds(1.0f, [&] { ran.push_back("long@" + std::to_string(Engine::Time::frameCount())); });
    Frames(10);
    h->CallLaterFrames(2, [&] { ran.push_back("frames@" + std::to_string(Engine::Time::frameCount())); });
    Frames(10);
    auto object = h->SceneObject();
    object->SetActive(false);
    Frames(60);  // the long call is due at frame 60, while the handle is inactive
    EXPECT_EQ(ran, (std::vector<std::string>{"frames@12"}));
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"frames@12", "long@81"}));
}

// Listeners of OnUpdate and calls run in one order: the order in which they were added.
TEST_F(UpdateHandleTest, UpdateListenersAndCallsRunInTheOrderAdded) {
    std::vector<std::string> order;
    h->OnUpdate.Add([&] { order.push_back("listener 1"); });
    h->CallLaterFrames(1, [&] { order.push_back("call 1"); });
    h->CallLaterEveryFrames(
        1, [&] { order.push_back("repeating call"); }, 2);
    auto token = h->OnUpdate.Add([&] { order.push_back("listener 2"); });
    h->CallLaterFrames(1, [&] {
        order.push_back("call 2");
        h->OnUpdate.Add([&] { order.push_back("listener 3"); });
        h->CallLaterFrames(1, [&] { order.push_back("call 3"); });
    });
    h->OnPreUpdate.Add([&] { order.push_back("pre"); });
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"pre", "listener 1", "call 1", "repeating call", "listener 2",
                                               "call 2"}));
    order.clear();
    h->OnUpdate.Remove(token);
    Frames(1);
    EXPECT_EQ(order,
              (std::vector<std::string>{"pre", "listener 1", "repeating call", "listener 3", "call 3"}));
}

// A handle's first plain listener follows every rule of the event's listeners: a raise runs the
// listeners there at its start, and what is added or removed meanwhile counts from the next raise.
TEST_F(UpdateHandleTest, TheFirstUpdateListenerKeepsTheEventsRules) {
    using Log = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(UpdateHandle&, Log&)> setup;
        Log first, second;
    };
    const Case cases[] = {
        {"removed by a call that runs before it",
         [](UpdateHandle& u, Log& log) {
             auto token = std::make_shared<Engine::ListenerToken>();
             u.CallLaterFrames(1, [&u, token] { u.OnUpdate.Remove(*token); });
             *token = u.OnUpdate.Add([&log] { log.push_back("a"); });
         },
         {"a"},
         {}},
        {"removes itself",
         [](UpdateHandle& u, Log& log) {
             auto token = std::make_shared<Engine::ListenerToken>();
             *token = u.OnUpdate.Add([&u, &log, token] {
                 log.push_back("a");
                 u.OnUpdate.Remove(*token);
             });
         },
         {"a"},
         {}},
        {"adds a listener to an event it alone listens to",
         [](UpdateHandle& u, Log& log) {
             u.OnUpdate.Add([&u, &log, added = false]() mutable {
                 log.push_back("a");
                 if (!added) u.OnUpdate.Add([&log] { log.push_back("b"); });
                 added = true;
             });
         },
         {"a"},
         {"a", "b"}},
        {"adds a listener beside others",
         [](UpdateHandle& u, Log& log) {
             u.OnUpdate.Add([&u, &log, added = false]() mutable {
                 log.push_back("a");
                 if (!added) u.OnUpdate.Add([&log] { log.push_back("c"); });
                 added = true;
             });
             u.OnUpdate.Add([&log] { log.push_back("b"); });
         },
         {"a", "b"},
         {"a", "b", "c"}},
        {"removes a later listener",
         [](UpdateHandle& u, Log& log) {
             auto token = std::make_shared<Engine::ListenerToken>();
             u.OnUpdate.Add([&u, &log, token] {
                 log.push_back("a");
                 u.OnUpdate.Remove(*token);
             });
             *token = u.OnUpdate.Add([&log] { log.push_back("b"); });
         },
         {"a", "b"},
         {"a"}},
        {"removed by a later listener, whose own next listener comes after it",
         [](UpdateHandle& u, Log& log) {
             auto token = std::make_shared<Engine::ListenerToken>();
             *token = u.OnUpdate.Add([&log] { log.push_back("a"); });
             u.OnUpdate.Add([&u, &log, token] {
                 log.push_back("b");
                 if (*token == 0) return;
                 u.OnUpdate.Remove(*token);
                 *token = 0;
                 u.OnUpdate.Add([&log] { log.push_back("c"); });
             });
         },
         {"a", "b"},
         {"b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto u = UpdateHandle::Create("rules");
        Log log;
        c.setup(*u, log);
        Frames(1);
        EXPECT_EQ(log, c.first);
        log.clear();
        Frames(1);
        EXPECT_EQ(log, c.second);
        u->Dispose();
        EXPECT_FALSE(u->OnUpdate.HasListeners());
    }
}

// Removal goes by the token Add gave, and counts what is left, whether the first listener or another.
TEST_F(UpdateHandleTest, UpdateListenersAreRemovedByTheirToken) {
    std::vector<std::string> ran;
    const auto a = h->OnUpdate.Add([&] { ran.push_back("a"); });
    const auto b = h->OnUpdate.Add([&] { ran.push_back("b"); });
    EXPECT_EQ(h->OnUpdate.Count(), 2u);
    EXPECT_TRUE(h->OnUpdate.Remove(a));
    EXPECT_FALSE(h->OnUpdate.Remove(a));
    EXPECT_EQ(h->OnUpdate.Count(), 1u);
    const auto c = h->OnUpdate.Add([&] { ran.push_back("c"); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(h->OnUpdate.Remove(b));
    EXPECT_TRUE(h->OnUpdate.Remove(c));
    EXPECT_FALSE(h->OnUpdate.HasListeners());
}

// A handle whose one plain listener is all it runs calls it straight from the frame walk, which
// calls a run of such handles in one loop; whatever that listener does on a later call (removing
// itself, adding listeners or calls, disposing its handle or the next one, throwing, putting an idle
// handle to work) comes out as in handles that take the full tick every frame (ones with a listener
// on OnPreUpdate too). The handle sits between two others in a row, and an idle one after them.
TEST_F(UpdateHandleTest, ALoneListenerCalledStraightKeepsTheRulesOfTheFullTick) {
    using Log = std::vector<std::string>;
    struct Handles {
        UpdateHandle& self;
        UpdateHandle& next;
        UpdateHandle& idle;
        Engine::ListenerToken token;  // the listener's own
        Log& log;
        Log& others;  // what the next and the idle handle's listeners ran
    };
    struct Case {
        const char* name;
        // Run from the listener's third call.
        std::function<void(Handles&)> change;
        Log expected;
        bool releases = false;  // the listener is let go of, and what it holds with it
        bool throws = false;
        Log others = {"n@1", "n@2", "n@3", "n@4", "n@5"};
    };
    const auto note = [](Log& log, const std::string& what) {
        log.push_back(what + "@" + std::to_string(Engine::Time::frameCount()));
    };
    const Case cases[] = {
        {"removes itself", [](Handles& h) { h.self.OnUpdate.Remove(h.token); }, {"a@1", "a@2", "a@3"}, true},
        {"adds a second listener",
         [note](Handles& h) { h.self.OnUpdate.Add([&log = h.log, note] { note(log, "b"); }); },
         {"a@1", "a@2", "a@3", "a@4", "b@4", "a@5", "b@5"}},
        {"adds a listener before the update",
         [note](Handles& h) { h.self.OnPreUpdate.Add([&log = h.log, note] { note(log, "pre"); }); },
         {"a@1", "a@2", "a@3", "pre@4", "a@4", "pre@5", "a@5"}},
        {"calls later by frames",
         [note](Handles& h) { h.self.CallLaterFrames(1, [&log = h.log, note] { note(log, "call"); }); },
         {"a@1", "a@2", "a@3", "a@4", "call@4", "a@5"}},
        {"calls later by seconds",
         [note](Handles& h) { h.self.CallLaterSeconds(0.02f, [&log = h.log, note] { note(log, "call"); }); },
         {"a@1", "a@2", "a@3", "a@4", "a@5", "call@5"}},
        {"disposes its handle", [](Handles& h) { h.self.Dispose(); }, {"a@1", "a@2", "a@3"}, true},
        {"throws",
         [](Handles&) { throw std::runtime_error("listener failed"); },
         {"a@1", "a@2", "a@3", "a@4", "a@5"},
         false,
         true},
        {"removes itself and adds another",
         [note](Handles& h) {
             h.self.OnUpdate.Remove(h.token);
             h.self.OnUpdate.Add([&log = h.log, note] { note(log, "n"); });
         },
         {"a@1", "a@2", "a@3", "n@4", "n@5"},
         true},
        {"disposes the next handle",
         [](Handles& h) { h.next.Dispose(); },
         {"a@1", "a@2", "a@3", "a@4", "a@5"},
         false,
         false,
         {"n@1", "n@2"}},
        {"disables the next handle and throws",
         [](Handles& h) {
             h.next.SetEnabled(false);
             throw std::runtime_error("listener failed");
         },
         {"a@1", "a@2", "a@3", "a@4", "a@5"},
         false,
         true,
         {"n@1", "n@2"}},
        {"adds a second listener to the next handle",
         [note](Handles& h) { h.next.OnUpdate.Add([&others = h.others, note] { note(others, "m"); }); },
         {"a@1", "a@2", "a@3", "a@4", "a@5"},
         false,
         false,
         {"n@1", "n@2", "n@3", "m@3", "n@4", "m@4", "n@5", "m@5"}},
        {"calls later by frames on the next handle",
         [note](Handles& h) {
             h.next.CallLaterFrames(1, [&others = h.others, note] { note(others, "call"); });
         },
         {"a@1", "a@2", "a@3", "a@4", "a@5"},
         false,
         false,
         {"n@1", "n@2", "n@3", "call@3", "n@4", "n@5"}},
        {"puts the idle handle to work",
         [note](Handles& h) { h.idle.OnUpdate.Add([&others = h.others, note] { note(others, "i"); }); },
         {"a@1", "a@2", "a@3", "a@4", "a@5"},
         false,
         false,
         {"n@1", "n@2", "n@3", "i@3", "n@4", "i@4", "n@5", "i@5"}},
        {"puts the idle handle to work and throws",
         [note](Handles& h) {
             h.idle.OnUpdate.Add([&others = h.others, note] { note(others, "i"); });
             throw std::runtime_error("listener failed");
         },
         {"a@1", "a@2", "a@3", "a@4", "a@5"},
         false,
         true,
         {"n@1", "n@2", "n@3", "i@3", "n@4", "i@4", "n@5", "i@5"}},
    };
    for (const auto& c : cases) {
        for (const bool fullTick : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fullTick ? ", full tick" : ", straight call"));
            Engine::Runtime::Reset();
            auto before = UpdateHandle::Create("before");
            auto u = UpdateHandle::Create("alone");
            auto next = UpdateHandle::Create("next");
            auto idle = UpdateHandle::Create("idle");
            Log log, others;
            int beforeCalls = 0;
            before->OnUpdate.Add([&beforeCalls] { ++beforeCalls; });
            next->OnUpdate.Add([&others, note] { note(others, "n"); });
            if (fullTick) {
                for (auto* handle : {before.get(), u.get(), next.get()})
                    handle->OnPreUpdate.Add([] {});
            }
            auto token = std::make_shared<Engine::ListenerToken>();
            auto held = std::make_shared<int>(0);
            const std::weak_ptr<int> watch = held;
            *token = u->OnUpdate.Add([&u, &next, &idle, &log, &others, &c, note, token,
                                      held = std::move(held), calls = 0]() mutable {
                note(log, "a");
                if (++calls != 3) return;
                Handles h{*u, *next, *idle, *token, log, others};
                c.change(h);
            });
            Engine::Log::Clear();
            Frames(5);
            EXPECT_EQ(log, c.expected);
            EXPECT_EQ(others, c.others);
            EXPECT_EQ(beforeCalls, 5);
            EXPECT_EQ(Engine::Log::Contains("listener failed"), c.throws);
            EXPECT_EQ(watch.expired(), c.releases);
            for (auto* handle : {before.get(), u.get(), next.get(), idle.get()})
                handle->Dispose();
        }
    }
}

// A handle's one plain listener, kept in place when small and apart when not, is let go of with what
// it holds once removed, whether from its own call or between frames; a held empty std::function
// throws when called, as one in the list does.
TEST_F(UpdateHandleTest, AHeldListenerGoesWithWhatItHolds) {
    struct State {
        UpdateHandle* handle;
        int* calls;
        bool removesItself;
        Engine::ListenerToken token = 0;
        void Call() {
            if (++*calls == 2 && removesItself) handle->OnUpdate.Remove(token);
        }
    };
    for (const bool large : {false, true}) {
        for (const bool removesItself : {false, true}) {
            SCOPED_TRACE(std::string(large ? "large" : "small") + (removesItself ? ", removes itself" : ""));
            int calls = 0;
            auto state = std::make_shared<State>(State{h.get(), &calls, removesItself});
            const std::weak_ptr<State> watch = state;
            if (large)
                // Too large to keep in place: held apart.
                state->token = h->OnUpdate.Add([state, pad = std::array<int64_t, 4>{}] {
                    static_cast<void>(pad);
                    state->Call();
                });
            else
                state->token = h->OnUpdate.Add([state] { state->Call(); });
            const Engine::ListenerToken token = state->token;
            state.reset();
            Frames(2);
            EXPECT_EQ(calls, 2);
            EXPECT_EQ(watch.expired(), removesItself);
            if (!removesItself) {
                EXPECT_TRUE(h->OnUpdate.Remove(token));
            }
            EXPECT_TRUE(watch.expired());
            EXPECT_FALSE(h->OnUpdate.HasListeners());
            Frames(1);
            EXPECT_EQ(calls, 2);
        }
    }
    Engine::Log::Clear();
    h->OnUpdate.Add(std::function<void()>());
    Frames(2);
    const auto& lines = Engine::Log::Lines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const auto& line) { return line.text.find("bad_function_call") != std::string::npos; }),
              2);
    h->OnUpdate.Clear();
}

// A single listener that takes the sender and the arguments is called with the handle.
TEST_F(UpdateHandleTest, AListenerTakingTheSenderGetsTheHandle) {
    std::vector<Engine::Object*> senders;
    h->OnUpdate.Add(
        [&senders](Engine::Object* sender, const Engine::EventArgs&) { senders.push_back(sender); });
    Frames(2);
    EXPECT_EQ(senders, (std::vector<Engine::Object*>{h.get(), h.get()}));
}
