#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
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
