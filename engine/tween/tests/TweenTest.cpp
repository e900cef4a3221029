/*
 * Checks the tween engine itself: timing, eases, loops, callbacks, killing, and what happens when
 * a target or field owner goes away. Tests create tweens on plain floats, step frames and then
 * look at the value, the callback log and the tween's state. The second half runs the same tween
 * in up to three forms side by side: writing a field directly, through a setter, and through a
 * setter with a target. The targeted form takes the full step and serves as the reference, so
 * those comparisons demand exact equality instead of a tolerance. Time scale and live tweens are
 * shared engine state, which loops over cases restore before the next case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

class TweenTest : public Testing::EngineTest {
protected:
    // The tweens write here through a captured `this`, so two tweens from TweenValue running
    // together would overwrite each other.
    float value = 0;
    // Callback names in the order they fired; comparing the whole vector checks order and count
    // together.
    std::vector<std::string> log;

    // Sets no target, so such a tween can be ended by its handle, its id or KillAll, but not by an
    // object.
    std::shared_ptr<FloatTweener> TweenValue(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // The same into `fullStep`, with a target: such a tween always takes the frame's full step,
    // which the short paths are held to.
    float fullStep = 0;
    // Kept as a member because a tween does not own its target: if this were a temporary, the
    // tween would be dropped with it.
    std::shared_ptr<Object> fullStepTarget = Make<Object>();
    std::shared_ptr<FloatTweener> TweenFullStep(float end, float duration) {
        auto t =
            Tweens::To<float>([this] { return fullStep; }, [this](float v) { fullStep = v; }, end, duration);
        t->SetTarget(fullStepTarget);
        return t;
    }
    // Records the callbacks of a tween under a name.
    template <typename T>
    void Record(const std::shared_ptr<T>& t, const std::string& name, bool updates = false) {
        t->OnStart([this, name] { log.push_back(name + ".start"); });
        t->OnComplete([this, name] { log.push_back(name + ".complete"); });
        // Optional, since an update entry for each frame would bury the start and completion
        // entries.
        if (updates) t->OnUpdate([this, name] { log.push_back(name + ".update"); });
    }
};

TEST_F(TweenTest, ValueFollowsTheEaseAfterTheDelayAndStopsAtTheEnd) {
    auto t = TweenValue(10, 1)->SetEase(Ease::Linear)->SetDelay(0.2f);
    Record(t, "t");
    Advance(0.1);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(log.empty());
    // 0.2 s of the 0.7 s went into the delay, which leaves 0.5 s of a 1 s run from 0 to 10.
    Advance(0.6);  // 0.7 s: half way
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_EQ(log, (std::vector<std::string>{"t.start"}));
    Advance(0.5);  // 1.2 s: the end
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"t.start", "t.complete"}));
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
    // Overwritten by hand so that a late write by the finished tween would be noticed.
    value = 3;
    Advance(1);
    EXPECT_EQ(value, 3);  // an ended tween writes nothing more
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    auto t = TweenValue(1, 1);
    EXPECT_EQ(t->ease(), Ease::OutQuad);
    Advance(0.5);
    // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75; a linear ease would give 0.5.
    EXPECT_NEAR(value, 0.75, 1e-4);
}

TEST_F(TweenTest, TheStartIsReadWhenTheDelayEnds) {
    auto t = TweenValue(10, 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Advance(0.25);
    value = 6;  // changed during the delay: the tween starts from here
    // One second in total, less the 0.5 s delay, is half the run: from 6 to 10 that gives 8. A
    // start read at creation would give 5.
    Advance(0.75);
    EXPECT_NEAR(value, 8, 1e-4);
}

struct LoopCase {
    const char* name;
    LoopType type;
    // A negative count loops without end.
    int loops;
    // Seconds since the start; a loop lasts 1 s, so the whole part counts the finished loops.
    double at;
    float expected;
    bool complete;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAtTime) {
    const LoopCase& c = GetParam();
    int completions = 0;
    // Counts completions for the tween as a whole: finishing a single loop must not raise it.
    auto t = TweenValue(1, 1)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type)->OnComplete([&] {
        ++completions;
    });
    Advance(c.at);
    EXPECT_NEAR(value, c.expected, 1e-4) << c.name;
    EXPECT_EQ(completions, c.complete ? 1 : 0) << c.name;
    EXPECT_EQ(t->IsActive(), !c.complete) << c.name;
}

// A restarting tween at 1.25 s is a quarter into its second loop, at 0.25. A yoyo runs that loop
// backwards and is at 1 - 0.25 = 0.75. At 101.25 s, 101 loops are done, an odd number, so the yoyo
// is going backwards again. A finished yoyo rests at 0 after an even count of loops and at 1 after
// an odd one; a finished restart stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoops,
    ::testing::Values(LoopCase{"RestartSecondLoop", LoopType::Restart, 3, 1.25, 0.25f, false},
                      LoopCase{"RestartThirdLoop", LoopType::Restart, 3, 2.5, 0.5f, false},
                      LoopCase{"RestartDone", LoopType::Restart, 3, 3.5, 1.0f, true},
                      LoopCase{"YoyoBackwards", LoopType::Yoyo, 2, 1.25, 0.75f, false},
                      LoopCase{"YoyoEvenEndsAtStart", LoopType::Yoyo, 2, 2.0, 0.0f, true},
                      LoopCase{"YoyoOddEndsAtEnd", LoopType::Yoyo, 3, 3.0, 1.0f, true},
                      LoopCase{"EndlessYoyo", LoopType::Yoyo, -1, 101.25, 0.75f, false},
                      LoopCase{"EndlessRestart", LoopType::Restart, -1, 100.25, 0.25f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, CompleteEndsAnEndlessTweenAtTheEndOfItsLoop) {
    auto t = TweenValue(1, 1)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
    Record(t, "t");
    Advance(1.5);  // in the second loop, which runs backwards
    // An endless tween has no last loop, so the end of the current one counts. This loop runs from
    // 1 back to 0, hence the 0 below.
    t->Complete();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"t.start", "t.complete"}));
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, CallbacksFireOnceWhenOneFrameCrossesTheWholeTween) {
    auto t = TweenValue(1, 0.5f)->SetDelay(0.25f);
    Record(t, "t", true);
    // A single 30 s frame covers the delay, the start and the end, yet each callback must fire
    // once and in this order.
    Runtime::Step(30);
    EXPECT_EQ(log, (std::vector<std::string>{"t.start", "t.update", "t.complete"}));
    EXPECT_FLOAT_EQ(value, 1);
}

// Runs a piece of test code from inside a frame, so that tweens can be made while the engine is
// stepping instead of between frames.
struct MakesTweenOnFrame : Component {
    std::function<void()> make;
    void OnFrame() override {
        // The exchange empties `make` before calling it, so it runs on one frame only and may be
        // assigned again later.
        if (make) std::exchange(make, nullptr)();
    }
};

TEST_F(TweenTest, ZeroDurationTweenEndsOnTheFrameItStarts) {
    // Made between frames: the next frame ends it.
    auto t = TweenValue(4, 0);
    Record(t, "a");
    Frames(1);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.complete"}));

    // Made during a frame: the same frame's tween step ends it.
    auto host = SceneObject::Create("host")->AddComponent<MakesTweenOnFrame>();
    Frames(1);  // the component begins
    // Set only after the component has begun, since the next frame must be the one that calls it.
    host->make = [this] { Record(TweenValue(9, 0), "b"); };
    Frames(1);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(log.back(), "b.complete");
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsCountingFromThatFrame) {
    auto host = SceneObject::Create("host")->AddComponent<MakesTweenOnFrame>();
    Frames(1);
    std::shared_ptr<FloatTweener> t;
    // Assigns through a reference because the tween does not exist until the next frame runs this.
    host->make = [&] { t = TweenValue(1, 1)->SetEase(Ease::Linear); };
    Frames(1);
    EXPECT_EQ(value, 0);  // started, at its start
    // The frame that made the tween adds nothing to its time. Had it counted, the value would be
    // one frame ahead of 0.5, well outside the tolerance.
    Advance(0.5);
    EXPECT_NEAR(value, 0.5, 1e-4);
}

TEST_F(TweenTest, FromModeStartsAtTheGivenValueAndEndsAtThePresentOne) {
    value = 7;
    // The given 1 becomes the start and the present 7 the end, so half way is (1 + 7) / 2 = 4.
    auto t = TweenValue(1, 1)->SetEase(Ease::Linear)->From();
    EXPECT_EQ(value, 1);  // at once
    Advance(0.5);
    EXPECT_NEAR(value, 4, 1e-4);
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, ExplicitStartAndRelativeEnd) {
    value = 7;
    // An explicit start replaces the present value but keeps the given end: from 2 to 10, with 6
    // half way.
    TweenValue(10, 1)->SetEase(Ease::Linear)->From(2);
    EXPECT_EQ(value, 2);
    Advance(0.5);
    EXPECT_NEAR(value, 6, 1e-4);
    // Finishes the first tween before `value` is reused; otherwise two tweens would write it.
    Advance(0.5);

    value = 100;
    // The end is an offset from the start: 100 - 20 = 80, passing 90 half way.
    TweenValue(-20, 1)->SetEase(Ease::Linear)->SetRelative();
    Advance(0.5);
    EXPECT_NEAR(value, 90, 1e-4);
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 80);
}

TEST_F(TweenTest, KilledTweenNeverCallsBack) {
    auto t = TweenValue(1, 1)->SetEase(Ease::Linear);
    Record(t, "t", true);
    Advance(0.5);
    // Removes the start and update entries of the first half, so anything logged from here on came
    // after the kill.
    log.clear();
    t->Kill();
    Advance(1);
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(value, 0.5, 1e-4);
    EXPECT_FALSE(t->IsActive());
    // A plain kill leaves the tween inactive but not complete, which is how callers can tell it
    // from one that ran to its end.
    EXPECT_FALSE(t->IsComplete());
}

TEST_F(TweenTest, KillWithCompleteAndCompleteJumpToTheEndAndCallBack) {
    auto a = TweenValue(1, 1);
    Record(a, "a");
    Advance(0.1);
    // With true, the kill first writes the end value and fires the completion, as Complete() does.
    a->Kill(true);
    EXPECT_FLOAT_EQ(value, 1);

    float other = 0;
    auto b = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 5, 2)->SetDelay(1);
    Record(b, "b");
    b->Complete();  // before it ever ran: start and completion both fire
    EXPECT_FLOAT_EQ(other, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.complete", "b.start", "b.complete"}));
    // Long enough to outlast the delay of `b`, which shows that a tween completed early does not
    // start again.
    Advance(1);
    EXPECT_EQ(log.size(), 4u);
}

// Completing a tween from one of its own callbacks, as a "skip" check in an update callback does.
TEST_F(TweenTest, CompleteFromItsOwnCallbacksEndsItOnce) {
    enum class From { Start, Update, Complete };
    for (From from : {From::Start, From::Update, From::Complete}) {
        SCOPED_TRACE(static_cast<int>(from));
        value = 0;
        int starts = 0, completes = 0;
        auto t = TweenValue(1, 1);
        // The callbacks are stored in the tween itself, so capturing the shared pointer in them
        // would make the tween own itself and never be freed.
        std::weak_ptr<FloatTweener> self = t;
        auto finish = [self] {
            if (auto me = self.lock()) me->Complete();
        };
        t->OnStart([&, finish] {
            ++starts;
            if (from == From::Start) finish();
        });
        t->OnUpdate([&, finish] {
            if (from == From::Update) finish();
        });
        t->OnComplete([&, finish] {
            ++completes;
            // Calls Complete() while the completion is already being reported; a second report
            // would raise the count to 2.
            if (from == From::Complete) finish();
        });
        Advance(from == From::Complete ? 1.25 : 0.25);  // completing from OnComplete waits for the end
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(completes, 1);
        EXPECT_FLOAT_EQ(value, 1);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweenTest, KillFromItsOwnCallbackStopsTheRest) {
    auto t = TweenValue(1, 1);
    t->OnUpdate([&] {
        log.push_back("update");
        // The 5 s frame passes the end of the 1 s tween, so the completion would be due right
        // after this update. Killing here must cancel it.
        t->Kill();
    });
    t->OnComplete([&] { log.push_back("complete"); });
    Runtime::Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"update"}));
}

TEST_F(TweenTest, KillByTargetIdOrHandleStopsExactlyThoseTweens) {
    auto first = Make<Material>();
    auto second = Make<Material>();
    // The id is shared across two materials, while the targets each cover two properties, so
    // killing by id and by target select different sets.
    auto a = FloatTo(first, "_Alpha", 1, 1)->SetId("screen");
    auto b = FloatTo(first, "_bwBlend", 1, 1);
    auto c = FloatTo(second, "_Alpha", 1, 1)->SetId("screen");
    // Ids can be text or 64-bit integers; the cast picks the integer form.
    auto d = FloatTo(second, "_bwBlend", 1, 1)->SetId(int64_t{42});
    // Has an id but no target, so none of the kills by material or by the other ids may touch it.
    auto e = TweenValue(1, 1)->SetId(int64_t{7});
    Frames(1);

    // The result counts the tweens stopped by this call. Tweens stopped earlier no longer count,
    // which is why the kill by "screen" returns 1 although two were given that id.
    EXPECT_EQ(Tweens::Kill(first), 2);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    EXPECT_TRUE(c->IsActive());

    EXPECT_EQ(Tweens::Kill("screen"), 1);  // c; a is gone already
    EXPECT_FALSE(c->IsActive());
    EXPECT_EQ(Tweens::Kill(int64_t{42}), 1);
    EXPECT_FALSE(d->IsActive());
    EXPECT_TRUE(e->IsActive());
    EXPECT_EQ(Tweens::Kill("nobody"), 0);
    EXPECT_EQ(Tweens::Kill(int64_t{8}), 0);

    // `c` and `d` are dead by now, so half a second more must leave the second material as it is.
    const float before = second->GetFloat("_Alpha");
    Advance(0.5);
    EXPECT_EQ(second->GetFloat("_Alpha"), before);
    EXPECT_GT(value, 0);  // e still runs
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetWithCompleteRunsTheCompletionCallbacks) {
    auto m = Make<Material>();
    FloatTo(m, "_Alpha", 1, 1)->OnComplete([&] { log.push_back("alpha"); });
    FloatTo(m, "_bwBlend", 0.5f, 2)->OnComplete([&] { log.push_back("blend"); });
    Frames(3);
    EXPECT_EQ(Tweens::Kill(m, true), 2);
    // Callbacks come in the order the tweens were made, not by duration: the second still had
    // nearly all of its 2 s ahead.
    EXPECT_EQ(log, (std::vector<std::string>{"alpha", "blend"}));
    EXPECT_FLOAT_EQ(m->GetFloat("_Alpha"), 1);
    EXPECT_FLOAT_EQ(m->GetFloat("_bwBlend"), 0.5f);
}

TEST_F(TweenTest, TweenOfADestroyedObjectIsDroppedWithoutCallingBack) {
    auto object = SceneObject::Create("panel");
    auto group = object->AddComponent<UI::CanvasGroup>();
    auto t = Fade(group, 0, 1);
    Record(t, "t", true);
    Advance(0.5);
    object->Destroy();
    Frames(1);  // still alive during this frame, destroyed at its end
    // Cleared after the frame that carries out the destruction, because updates during that frame
    // are still legitimate.
    log.clear();
    Advance(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenOfAFreedTargetIsDroppedSafely) {
    auto material = Make<Material>();
    auto t = FloatTo(material, "_Alpha", 1, 1);
    Record(t, "t", true);
    Frames(2);
    log.clear();
    material.reset();  // the tween holds no owner: the material is gone
    Advance(1);        // AddressSanitizer checks that nothing touches it
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, StartCallbackDestroyingTheTargetStopsTheTweenBeforeItWrites) {
    auto object = SceneObject::Create("panel");
    // The scene object alone keeps the group alive, as no local holds it. The delay puts the start
    // callback into a later frame step.
    auto t = Fade(object->AddComponent<UI::CanvasGroup>(), 0, 1)->SetDelay(0.1f);
    Record(t, "t", true);
    // Proves that the object was really freed; if something still held it, the test would not
    // reach the case it is about.
    std::weak_ptr<SceneObject> watch = object;
    // Replaces the start callback set by Record, and therefore logs "t.start" itself. The single
    // entry in the final log depends on that.
    t->OnStart([&] {
        log.push_back("t.start");
        Runtime::DestroyImmediate(object);
        object.reset();  // nothing holds the group now: writing its alpha would touch freed memory
    });
    Advance(0.5);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(log, (std::vector<std::string>{"t.start"}));
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, PausedTimeDoesNotCount) {
    auto t = TweenValue(1, 1)->SetEase(Ease::Linear);
    Advance(0.25);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    // These five seconds must not count, so the next 0.25 s takes the run from a quarter to a
    // half.
    Advance(5);
    EXPECT_NEAR(value, 0.25, 1e-4);
    t->Play();
    Advance(0.25);
    EXPECT_NEAR(value, 0.5, 1e-4);
}

TEST_F(TweenTest, ScaledTimeByDefaultUnscaledOnRequest) {
    float unscaled = 0;
    TweenValue(1, 1)->SetEase(Ease::Linear);
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        ->SetEase(Ease::Linear)
        ->SetIgnoreTimeScale();
    // At half speed, 0.5 s on the clock is 0.25 s of scaled time; only the tween that ignores the
    // scale gets the full 0.5.
    Time::SetTimeScale(0.5f);
    Advance(0.5);
    EXPECT_NEAR(value, 0.25, 1e-4);
    EXPECT_NEAR(unscaled, 0.5, 1e-4);
}

TEST_F(TweenTest, WholeNumberTweensRoundAndReportEachUpdate) {
    int32_t count = 0;
    std::vector<int32_t> seen;
    Tweens::To<int32_t>([&] { return count; }, [&](int32_t v) { count = v; }, 100, 1)
        ->SetEase(Ease::Linear)
        ->OnUpdate([&] { seen.push_back(count); });
    Advance(0.506);
    EXPECT_EQ(count, 51);  // 50.6 rounds to the nearest
    Advance(0.494);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(seen.back(), 100);
    // Rounding must not make a rising count step back between frames.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

    // The total does not fit 32 bits, and the 1.5e12 expected below has no exact float
    // representation, so the equality needs more than float precision. Counting down also means
    // that the negative difference must not wrap in the unsigned type.
    uint64_t tokens = 2'000'000'000'000ull;
    Tweens::To<uint64_t>([&] { return tokens; }, [&](uint64_t v) { tokens = v; }, 0, 2)
        ->SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_EQ(tokens, 1'500'000'000'000ull);  // counting down works too
    Advance(1.5);
    EXPECT_EQ(tokens, 0u);
}

TEST_F(TweenTest, TweensMadeInACompletionCallbackChain) {
    float second = 0;
    TweenValue(1, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] {
        Tweens::To<float>([&] { return second; }, [&](float v) { second = v; }, 1, 0.5f)
            ->SetEase(Ease::Linear);
    });
    Advance(0.5);
    EXPECT_FLOAT_EQ(value, 1);
    // The follow-up was made during the frame that ended the first tween and has not gained any
    // time yet; 0.25 s later it is half way through its 0.5 s.
    EXPECT_EQ(second, 0);
    Advance(0.25);
    EXPECT_NEAR(second, 0.5, 1e-4);
}

TEST_F(TweenTest, EngineResetKillsEveryTweenWithoutCallingBack) {
    // Keeps a handle across the reset, so that the tween can still be asked for its state
    // afterwards.
    auto t = TweenValue(1, 1);
    Record(t, "t");
    Frames(1);
    log.clear();
    Runtime::Reset();
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    Advance(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, AThrowingSetterKillsOnlyItsTween) {
    // Made first, so the other tween steps after the exception and shows that the frame's tween
    // step carries on past it.
    Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 1);
    auto fine = TweenValue(1, 1);
    Advance(0.5);
    EXPECT_TRUE(Log::Contains("bad setter"));
    EXPECT_GT(value, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

}  // namespace

namespace {
// A field together with an Object that owns it; the tests tie the life of a field tween to this
// owner.
struct Holder : Object {
    float x = 0;
};
// The same for a component, which ends through the destruction of its scene object and not through
// its last pointer.
struct FloatComponent : Component {
    float x = 0;
};
}  // namespace

// A tween of a field writes, frame by frame, exactly what the same tween through a getter and a
// setter writes; the frame step takes a short path for it, which this holds to the full one.
TEST_F(TweenTest, FieldTweenWritesWhatTheSetterFormWrites) {
    struct Case {
        const char* name;
        // Applied unchanged to all three tweens, so a difference between them can come only from
        // the way they are stepped.
        std::function<void(FloatTweener&)> setUp;
    };
    const std::vector<Case> cases = {
        {"default ease", [](FloatTweener&) {}},
        {"yoyo endlessly", [](FloatTweener& t) { t.SetLoops(-1, LoopType::Yoyo); }},
        {"restarts, delayed", [](FloatTweener& t) { t.SetLoops(3, LoopType::Restart)->SetDelay(0.3f); }},
        {"elastic with a period", [](FloatTweener& t) { t.SetEase(Ease::OutElastic, 1.5f, 0.4f); }},
        {"back, relative", [](FloatTweener& t) { t.SetEase(Ease::InOutBack)->SetRelative(); }},
        {"from a start", [](FloatTweener& t) { t.From(-4); }},
        {"unscaled, paused and played",
         [](FloatTweener& t) {
             t.SetIgnoreTimeScale();
             t.Pause();
             t.Play();
         }},
    };
    for (const Case& c : cases) {
        auto holder = Make<Holder>();
        // All three variables start at the same value before the tweens exist, since the case
        // setup may read or write them at once.
        holder->x = value = 2;
        fullStep = 2;
        auto viaField = Tweens::To(holder, &holder->x, 7.0f, 1.3f);
        auto viaSetter = TweenValue(7, 1.3f);
        auto viaFull = TweenFullStep(7, 1.3f);
        c.setUp(*viaField);
        c.setUp(*viaSetter);
        c.setUp(*viaFull);
        // A scale other than 1 makes the unscaled case run at a different speed from the rest.
        Time::SetTimeScale(0.7f);
        // 58 frames of 0.05 s and 342 of 1/60 s make 8.6 s, or about 6 s scaled. That outlasts the
        // longest finite case, 0.3 s of delay and three loops of 1.3 s, so the frames after the
        // end are compared too.
        for (int frame = 0; frame < 400; ++frame) {
            // Uneven frames keep the tweens from landing on the same regular time steps
            // throughout.
            Frames(1, frame % 7 == 0 ? 0.05 : 1.0 / 60.0);
            ASSERT_EQ(holder->x, value) << c.name << " frame " << frame;
            ASSERT_EQ(value, fullStep) << c.name << " frame " << frame;
            ASSERT_EQ(viaField->IsActive(), viaSetter->IsActive()) << c.name << " frame " << frame;
            ASSERT_EQ(viaSetter->IsActive(), viaFull->IsActive()) << c.name << " frame " << frame;
            ASSERT_EQ(viaField->elapsed(), viaSetter->elapsed()) << c.name << " frame " << frame;
            ASSERT_EQ(viaSetter->elapsed(), viaFull->elapsed()) << c.name << " frame " << frame;
        }
        // Stops the endless cases, which would otherwise go on writing `value` and `fullStep`
        // during the next case.
        Tweens::KillAll();
        Time::SetTimeScale(1);
    }
}

// The field is written only while its owner lives: a freed owner or a destroyed component stops
// the tween without touching it, also after the tween was given another target.
TEST_F(TweenTest, FieldTweenStopsWhenItsOwnerGoes) {
    auto holder = Make<Holder>();
    auto held = Tweens::To(holder, &holder->x, 1.0f, 1.0f)->SetLoops(-1);
    auto other = Make<Holder>();
    // Writes a field of `other` but is registered under `holder`, which is why the kill by
    // `holder` below counts two.
    auto retargeted = Tweens::To(other, &other->x, 1.0f, 1.0f)->SetTarget(holder);
    auto object = SceneObject::Create("o");
    auto component = object->AddComponent<FloatComponent>();
    auto onComponent = Tweens::To(component, &component->x, 1.0f, 1.0f);
    Frames(10);
    EXPECT_GT(holder->x, 0);
    EXPECT_GT(component->x, 0);
    EXPECT_EQ(Tweens::Kill(holder), 2);  // the owner is the target, until another is set
    auto keeper = Make<Holder>();
    held = Tweens::To(holder, &holder->x, 1.0f, 1.0f)->SetLoops(-1);
    // The new target stays alive to the end of the test, so only the death of the field's owner
    // can stop this tween.
    retargeted = Tweens::To(other, &other->x, 1.0f, 1.0f)->SetTarget(keeper);
    // Lets the new tweens take a step before their owners go, so that it is running tweens which
    // lose them.
    Frames(1);
    // Expires only if the tween does not keep the owner alive.
    std::weak_ptr<Holder> gone = other;
    other.reset();
    holder.reset();
    object->Destroy();
    Frames(1);  // the component is destroyed at the end of this frame
    // The local pointer still holds the destroyed component, so its field can be read to see
    // whether anything writes to it.
    const float left = component->x;
    Frames(2);
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(held->IsActive());
    EXPECT_FALSE(retargeted->IsActive());
    EXPECT_FALSE(onComponent->IsActive());
    EXPECT_EQ(component->x, left);
    EXPECT_THROW(Tweens::To(std::shared_ptr<Holder>(), static_cast<float*>(nullptr), 1.0f, 1.0f),
                 std::invalid_argument);
}

// A field tween handled in the middle of its run (paused, given callbacks, eased, timed anew,
// completed, killed) goes on exactly as the setter form does: same values, times and callbacks.
TEST_F(TweenTest, FieldTweenHandledMidRunStaysWithTheSetterForm) {
    struct Case {
        const char* name;
        // Called before each frame step, for one tween at a time; `calls` is the log belonging to
        // that tween, so the logs can be compared.
        std::function<void(FloatTweener&, std::vector<std::string>&, int frame)> onFrame;
    };
    const std::vector<Case> cases = {
        {"paused, then played",
         [](FloatTweener& t, auto&, int f) {
             if (f == 60) t.Pause();
             if (f == 90) t.Play();
         }},
        {"given an update callback",
         [](FloatTweener& t, auto& calls, int f) {
             if (f == 60) t.OnUpdate([&calls] { calls.push_back("update"); });
         }},
        {"given another ease",
         [](FloatTweener& t, auto&, int f) {
             if (f == 60) t.SetEase(Ease::InOutBack);
         }},
        {"switched to unscaled time",
         [](FloatTweener& t, auto&, int f) {
             if (f == 60) t.SetIgnoreTimeScale();
         }},
        {"under another time scale",
         [](FloatTweener&, auto&, int f) {
             // Sets a global value, so it takes effect once, although it is called for all three
             // tweens.
             if (f == 60) Time::SetTimeScale(2.5f);
         }},
        {"given loops and a delay",
         [](FloatTweener& t, auto&, int f) {
             if (f == 60) t.SetLoops(3, LoopType::Yoyo)->SetDelay(0.2f);
         }},
        {"completed",
         [](FloatTweener& t, auto&, int f) {
             if (f == 100) t.Complete();
         }},
        {"killed with complete",
         [](FloatTweener& t, auto&, int f) {
             if (f == 100) t.Kill(true);
         }},
        {"killed",
         [](FloatTweener& t, auto&, int f) {
             if (f == 100) t.Kill();
         }},
    };
    for (const Case& c : cases) {
        auto holder = Make<Holder>();
        holder->x = value = 2;
        fullStep = 2;
        // Declared outside the tweens and alive until they are killed below, because the callbacks
        // keep references to these logs.
        std::vector<std::string> fieldCalls, setterCalls, fullCalls;
        // Endless, so that the tween is still running when the cases step in at frames 60, 90 and
        // 100.
        auto viaField = Tweens::To(holder, &holder->x, 7.0f, 1.3f)->SetLoops(-1, LoopType::Yoyo);
        auto viaSetter = TweenValue(7, 1.3f)->SetLoops(-1, LoopType::Yoyo);
        auto viaFull = TweenFullStep(7, 1.3f)->SetLoops(-1, LoopType::Yoyo);
        viaField->OnComplete([&fieldCalls] { fieldCalls.push_back("complete"); });
        viaSetter->OnComplete([&setterCalls] { setterCalls.push_back("complete"); });
        viaFull->OnComplete([&fullCalls] { fullCalls.push_back("complete"); });
        Time::SetTimeScale(0.7f);
        for (int frame = 0; frame < 400; ++frame) {
            c.onFrame(*viaField, fieldCalls, frame);
            c.onFrame(*viaSetter, setterCalls, frame);
            c.onFrame(*viaFull, fullCalls, frame);
            // Compared before the step as well: completing, killing or adding a delay can change
            // the elapsed time at once, and the next step could hide a difference.
            ASSERT_EQ(viaField->elapsed(), viaSetter->elapsed()) << c.name << " frame " << frame;
            ASSERT_EQ(viaSetter->elapsed(), viaFull->elapsed()) << c.name << " frame " << frame;
            Frames(1, frame % 7 == 0 ? 0.05 : 1.0 / 60.0);
            ASSERT_EQ(holder->x, value) << c.name << " frame " << frame;
            ASSERT_EQ(value, fullStep) << c.name << " frame " << frame;
            ASSERT_EQ(viaField->IsActive(), viaSetter->IsActive()) << c.name << " frame " << frame;
            ASSERT_EQ(viaSetter->IsActive(), viaFull->IsActive()) << c.name << " frame " << frame;
            ASSERT_EQ(viaField->IsPlaying(), viaSetter->IsPlaying()) << c.name << " frame " << frame;
            ASSERT_EQ(viaSetter->IsPlaying(), viaFull->IsPlaying()) << c.name << " frame " << frame;
            ASSERT_EQ(viaField->elapsed(), viaSetter->elapsed()) << c.name << " frame " << frame;
            ASSERT_EQ(viaSetter->elapsed(), viaFull->elapsed()) << c.name << " frame " << frame;
            ASSERT_EQ(fieldCalls, setterCalls) << c.name << " frame " << frame;
            ASSERT_EQ(setterCalls, fullCalls) << c.name << " frame " << frame;
        }
        Tweens::KillAll();
        Time::SetTimeScale(1);
    }
}

// At the edges of the field form's short path (frames landing on loop boundaries, very long
// durations, clocks that have run for months) it still writes what the setter form writes, and
// ends where it should.
TEST_F(TweenTest, FieldTweenAtTheEdgesOfItsShortPathStaysWithTheSetterForm) {
    struct Case {
        const char* name;
        float duration;
        int loops;
        LoopType type;
        int frames;
        // Length in seconds of the frame with the given index.
        double (*frame)(int);
    };
    // Frames of 0.125 s are exact in binary, so every fourth one ends on a 0.5 s loop boundary
    // without rounding. Five loops take 20 of the 30 frames. The long runs also pass their end: 30
    // * 1.3e5 = 3.9e6 s against 3e6, and 30 * 2.6e5 = 7.8e6 s against 6e6. In the clock case,
    // frame 0 jumps to just under 2^52 ns, the short frames cross it, and the jump at frame 100
    // crosses 2^53.
    const std::vector<Case> cases = {
        {"yoyos landing on loop boundaries", 0.5f, 5, LoopType::Yoyo, 30, [](int) { return 0.125; }},
        {"restarts landing on loop boundaries", 0.5f, 5, LoopType::Restart, 30, [](int) { return 0.125; }},
        {"a duration of eleven days", 1e6f, 3, LoopType::Yoyo, 30, [](int) { return 1.3e5; }},
        {"a duration of twenty-three days", 2e6f, 3, LoopType::Yoyo, 30, [](int) { return 2.6e5; }},
        // 2^52 ns is about 4,503,599.6 s, 2^53 ns twice that; beyond 2^53 a double misses
        // nanoseconds, which a loop of 50 ms shows.
        {"clocks passing 2^52 and 2^53 ns", 0.05f, -1, LoopType::Yoyo, 300,
         [](int f) { return f == 0     ? 4503599.0
                            : f == 100 ? 4503600.0
                                       : 1.0 / 60.0; }},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        Frames(1);  // so that the tweens start on an odd nanosecond
        auto holder = Make<Holder>();
        holder->x = value = 2;
        fullStep = 2;
        auto viaField = Tweens::To(holder, &holder->x, 7.0f, c.duration)->SetLoops(c.loops, c.type);
        auto viaSetter = TweenValue(7, c.duration)->SetLoops(c.loops, c.type);
        auto viaFull = TweenFullStep(7, c.duration)->SetLoops(c.loops, c.type);
        for (int frame = 0; frame < c.frames; ++frame) {
            Frames(1, c.frame(frame));
            ASSERT_EQ(holder->x, value) << c.name << " frame " << frame;
            ASSERT_EQ(value, fullStep) << c.name << " frame " << frame;
            ASSERT_EQ(viaField->IsActive(), viaSetter->IsActive()) << c.name << " frame " << frame;
            ASSERT_EQ(viaSetter->IsActive(), viaFull->IsActive()) << c.name << " frame " << frame;
            ASSERT_EQ(viaField->elapsed(), viaSetter->elapsed()) << c.name << " frame " << frame;
            ASSERT_EQ(viaSetter->elapsed(), viaFull->elapsed()) << c.name << " frame " << frame;
        }
        // The finite cases have 5 or 3 loops, an odd number, so even the yoyos must finish at 7
        // and not back at 2.
        if (c.loops > 0) {
            EXPECT_FALSE(viaField->IsActive()) << c.name;
            EXPECT_EQ(holder->x, 7.0f) << c.name;
        }
        Tweens::KillAll();
    }
}

// Within a frame, tweens step in the order they were made, field tweens too: a tween made before
// a field tween sees its value and time of the frame before, one made after those of this frame,
// and destroying the field's owner from a tween before it stops it before it writes.
TEST_F(TweenTest, FieldTweensStepInTheirPlaceAmongTheOthers) {
    auto object = SceneObject::Create("o");
    auto component = object->AddComponent<FloatComponent>();
    std::shared_ptr<FloatTweener> field;
    std::vector<std::pair<float, float>> seenBefore, seenAfter;  // value and elapsed time
    bool freeBefore = false, killBefore = false;
    std::shared_ptr<Holder> owner;
    // Made before `field` is assigned, so it captures the pointer by reference; no update runs
    // until the first frame, when it is set.
    auto before = TweenValue(1, 100)->OnUpdate([&] {
        seenBefore.emplace_back(component->x, field->elapsed());
        if (freeBefore) owner.reset();
        if (killBefore) field->Kill();
    });
    field = Tweens::To(component, &component->x, 1.0f, 1.0f)->SetLoops(-1, LoopType::Yoyo);
    float other = 0;
    auto after = Tweens::To<float>([&other] { return other; }, [&other](float v) { other = v; }, 1, 100)
                     ->OnUpdate([&] { seenAfter.emplace_back(component->x, field->elapsed()); });
    Frames(90);
    // One update per frame from each observer, so equal indexes in the two lists belong to the
    // same frame.
    ASSERT_EQ(seenBefore.size(), 90u);
    ASSERT_EQ(seenAfter.size(), 90u);
    for (size_t i = 0; i + 1 < seenAfter.size(); ++i) {
        // What the earlier tween sees in frame i + 1 is what the later one saw in frame i: the
        // field tween stepped in between.
        EXPECT_EQ(seenBefore[i + 1], seenAfter[i]) << i;
        EXPECT_NE(seenAfter[i].first, seenAfter[i + 1].first) << i;
        // The elapsed time keeps growing although the 90 frames cross a loop boundary, so it does
        // not start over with each loop.
        EXPECT_GT(seenAfter[i + 1].second, seenAfter[i].second) << i;
    }

    // Killed from a tween before it: this frame's value is never written.
    killBefore = true;
    float left = component->x;
    Frames(1);
    EXPECT_FALSE(field->IsActive());
    EXPECT_EQ(component->x, left);

    // The owner freed by a tween before it: the same.
    killBefore = false;
    // A local stands in for the owner's field: the tween only needs an owner whose life it can
    // watch, and `x` can still be read once that owner is gone.
    float x = 0;
    owner = Make<Holder>();
    // Made later than `before`, so the observer still steps ahead of it and can free the owner
    // first.
    field = Tweens::To(owner, &x, 1.0f, 1.0f)->SetLoops(-1, LoopType::Yoyo);
    Frames(30);
    EXPECT_TRUE(field->IsActive());
    EXPECT_GT(x, 0);
    freeBefore = true;
    left = x;
    Frames(1);
    EXPECT_FALSE(field->IsActive());
    EXPECT_EQ(x, left);
}

// A setter may end its own tween mid-run: completed from it, the tween reads as complete and
// called back once; killed from it, it stops where it was.
TEST_F(TweenTest, SetterEndingItsOwnTween) {
    for (const bool complete : {true, false}) {
        std::shared_ptr<FloatTweener> tween;
        int completions = 0, writes = 0;
        tween = Tweens::To<float>([this] { return value; },
                                  [&, complete](float v) {
                                      value = v;
                                      // Killing with true writes the end value, which enters this
                                      // setter again as write 11. Testing for exactly 10 keeps
                                      // that inner call from killing once more.
                                      if (++writes == 10) tween->Kill(complete);
                                  },
                                  5, 1)
                    ->SetLoops(-1)
                    ->OnComplete([&completions] { ++completions; });
        Frames(30);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(tween->IsComplete(), complete);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_EQ(writes, complete ? 11 : 10);  // completing writes the end
        if (complete) {
            EXPECT_EQ(value, 5.0f);
        }
        tween.reset();
    }
}

// Setter tweens without a target step in the batch, those with a target take the full step. What a
// setter does mid-frame (ending tweens before and after it, pausing, completing, making tweens,
// throwing, reading the others' times) comes out the same either way: the same calls in the same
// order, with the same values and times.
TEST_F(TweenTest, SetterTweensInTheBatchCallBackAsTheFullStepDoes) {
    // One call of a setter, with everything it could observe at that moment.
    struct Call {
        int frame;
        int tween;
        float value;
        std::vector<float> elapsed;  // of every tween, seen from the setter
        // Compares the floats exactly, including the elapsed times of the other tweens. These
        // differ if a tween before or after the caller has been stepped too early or too late.
        bool operator==(const Call&) const = default;
    };
    struct Setup {
        float duration;
        int loops;
        LoopType type;
        Ease ease;
    };
    std::vector<Setup> setups = {
        {1.3f, -1, LoopType::Yoyo, Ease::OutQuad},     {0.5f, 4, LoopType::Restart, Ease::OutQuad},
        {0.7f, -1, LoopType::Yoyo, Ease::InOutBack},   {2.0f, 1, LoopType::Restart, Ease::OutQuad},
        {0.25f, -1, LoopType::Restart, Ease::OutQuad}, {1.0f, 3, LoopType::Yoyo, Ease::OutElastic},
    };
    // More after them, so that the batch's look ahead meets slots of every kind.
    while (setups.size() < 30)
        setups.push_back(
            {0.4f + 0.1f * static_cast<float>(setups.size() % 5), -1, LoopType::Yoyo, Ease::OutQuad});
    // Plays the whole script once. `targeted` decides whether the tweens are given a target, which
    // is the only difference between the two runs.
    const auto run = [&](bool targeted) {
        Runtime::Reset();
        Frames(1);
        auto keeper = Make<Holder>();
        std::vector<Call> calls;
        std::vector<std::shared_ptr<FloatTweener>> tweens;
        // Sized up front with spare slots, because the script makes one more tween while running
        // and its setter writes to the next index.
        std::vector<float> values(setups.size() + 8, 2.0f);
        int frame = 0;
        // Declared ahead of its body because the two depend on each other: setters made by `make`
        // call `act`, and `act` calls `make`.
        std::function<void(size_t, float)> act;
        const auto make = [&](size_t k, const Setup& s) {
            auto t = Tweens::To<float>([&values, k] { return values[k]; },
                                       [&, k](float v) {
                                           values[k] = v;
                                           std::vector<float> seen;
                                           for (const auto& other : tweens)
                                               seen.push_back(other->elapsed());
                                           // Logged before `act` runs, so that a call which throws
                                           // or ends its own tween is still on record.
                                           calls.push_back({frame, static_cast<int>(k), v, std::move(seen)});
                                           act(k, v);
                                       },
                                       7, s.duration)
                         ->SetLoops(s.loops, s.type)
                         ->SetEase(s.ease);
            if (targeted) t->SetTarget(keeper);
            tweens.push_back(t);
        };
        // Setters of particular tweens interfere at fixed frames. Tween 1 lasts four loops of 0.5
        // s; about 1.9 s have passed by frame 90, so it is still alive to throw.
        act = [&](size_t k, float) {
            if (k == 2 && frame == 20) tweens[4]->Kill();               // one after it
            if (k == 2 && frame == 30) tweens[0]->Kill(true);           // one before it, completed
            // The new tween gets index 30, equal to setups.size(), and 2 s to run. It is still
            // going at frame 110, when its setter changes the ease of tween 2.
            if (k == 3 && frame == 40) make(tweens.size(), setups[1]);  // joins this frame
            if (k == 1 && frame == 50) tweens[5]->Pause();
            if (k == 1 && frame == 70) tweens[5]->Play();
            // Completing writes the end through the same setter on the same frame and so comes
            // back to this line; that second call must end there and not recurse.
            if (k == 5 && frame == 80) tweens[5]->Complete();
            if (k == 1 && frame == 90) throw std::runtime_error("setter gave up");
            if (k == 2 && frame == 100) Time::SetTimeScale(0.5f);
            if (k == setups.size() && frame == 110) tweens[2]->SetEase(Ease::InOutBack);  // the one made
            // Reaches a tween five places further on, which the batch may already have looked at
            // when this setter runs.
            if (k == 20 && frame == 120) tweens[25]->Kill();
        };
        for (size_t k = 0; k < setups.size(); ++k)
            make(k, setups[k]);
        // Uses the variable declared above instead of one local to the loop, since the setters
        // read it to know the current frame.
        for (frame = 0; frame < 160; ++frame)
            Frames(1, frame % 9 == 0 ? 0.05 : 1.0 / 60.0);
        // Collected before KillAll, which would make all of them inactive.
        std::vector<bool> active;
        for (const auto& t : tweens)
            active.push_back(t->IsActive());
        // Undoes the 0.5 that the script sets at frame 100.
        Time::SetTimeScale(1);
        Tweens::KillAll();
        return std::make_tuple(calls, values, active);
    };
    const auto batched = run(false);
    const auto full = run(true);
    EXPECT_TRUE(Log::Contains("setter gave up"));
    const auto& [batchedCalls, batchedValues, batchedActive] = batched;
    const auto& [fullCalls, fullValues, fullActive] = full;
    // Asserted first, so the loop below can index both lists by the same counter.
    ASSERT_EQ(batchedCalls.size(), fullCalls.size());
    for (size_t i = 0; i < fullCalls.size(); ++i)
        ASSERT_TRUE(batchedCalls[i] == fullCalls[i])
            << "call " << i << ": frame " << fullCalls[i].frame << " tween " << fullCalls[i].tween;
    EXPECT_EQ(batchedValues, fullValues);
    EXPECT_EQ(batchedActive, fullActive);
    // Guards against two runs that agree only because their tweens stopped early: 30 tweens over
    // 160 frames make at most about 4800 calls, and most of them must have happened.
    EXPECT_GT(fullCalls.size(), 3000u);
}
