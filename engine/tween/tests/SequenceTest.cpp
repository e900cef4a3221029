/*
 * Plays sequences frame by frame and checks where the tweened floats stand and in which order
 * callbacks fire. A test builds a sequence from the fixture's helpers, lets time pass with
 * Advance, Frames or a single long Runtime::Step, then compares the floats and the log with values
 * worked out from the timeline. Items and settings go in before the first frame, because a started
 * sequence takes no more of them. Later tests cover killing, completing and looping, also from
 * inside callbacks and with one sequence nested in another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

using Log = std::vector<std::string>;

// GoogleTest builds a new fixture for every test, so the floats start at 0 and the log empty.
// Tweens and callbacks made by the helpers point into the fixture and must not run after it is
// gone.
class SequenceTest : public Testing::EngineTest {
protected:
    float x = 0, y = 0, z = 0;
    Log log;

    // Holds v by reference, so v must outlive the tween. The linear ease is set so that half the
    // time means half the way; the expected values below count on it.
    std::shared_ptr<FloatTweener> Linear(float& v, float end, float duration) {
        return Tweens::To<float>([&v] { return v; }, [&v](float n) { v = n; }, end, duration)
            ->SetEase(Ease::Linear);
    }
    // The name is captured by copy, since the callbacks run long after this call has returned.
    std::shared_ptr<FloatTweener> Logged(float& v, float end, float duration, const std::string& name) {
        return Linear(v, end, duration)
            ->OnStart([this, name] { log.push_back(name + ".start"); })
            ->OnComplete([this, name] { log.push_back(name + ".complete"); });
    }
    Tween::Callback Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(SequenceTest, AppendJoinAndInsertPlaceItemsOnTheTimeline) {
    auto s = Tweens::NewSequence()
                 ->Append(Linear(x, 1, 1))             // 0 .. 1
                 ->Join(Linear(y, 1, 0.5f))            // 0 .. 0.5
                 ->Append(Linear(x, 3, 1))             // 1 .. 2, from where the first left x
                 ->Insert(0.5f, Linear(z, 1, 0.25f));  // 0.5 .. 0.75
    // The item that ends last sets the length: 2, not the 2.75 that the four durations add up to.
    EXPECT_FLOAT_EQ(s->duration(), 2);

    struct Expect {
        double at;
        float x, y, z;
    };
    // At 0.625 z is half way through its quarter second from 0.5; at 1.5 x is half way from 1 to
    // 3.
    const Expect steps[] = {
        {0.25, 0.25f, 0.5f, 0}, {0.5, 0.5f, 1, 0}, {0.625, 0.625f, 1, 0.5f}, {1.5, 2, 1, 1}, {2.0, 3, 1, 1}};
    double now = 0;
    for (const auto& e : steps) {
        // Advance takes a span, not a point in time, hence the difference from the previous step.
        Advance(e.at - now);
        now = e.at;
        EXPECT_NEAR(x, e.x, 1e-4) << "at " << e.at;
        EXPECT_NEAR(y, e.y, 1e-4) << "at " << e.at;
        EXPECT_NEAR(z, e.z, 1e-4) << "at " << e.at;
    }
    EXPECT_TRUE(s->IsComplete());
}

TEST_F(SequenceTest, JoinFollowsTheStartOfTheLastItemAfterItsDelay) {
    auto s = Tweens::NewSequence()
                 ->Append(Linear(x, 1, 1))
                 ->Append(Linear(y, 1, 1)->SetDelay(0.5f));  // 1.5 .. 2.5
    // Had z started at 1, before y's delay, it would already be at 1 when the clock shows 2;
    // starting with y at 1.5 it is half way.
    s->Join(Linear(z, 1, 1));                                // starts with y at 1.5
    EXPECT_FLOAT_EQ(s->duration(), 2.5f);
    Advance(2);
    EXPECT_NEAR(y, 0.5, 1e-4);
    EXPECT_NEAR(z, 0.5, 1e-4);
}

struct StepCase {
    const char* name;
    double frame;  // seconds per frame
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter through WithParamInterface because the fixture already brings GoogleTest's
// Test base; TestWithParam would bring a second one.
class SequenceOrder : public SequenceTest, public ::testing::WithParamInterface<StepCase> {};

// However long the frames, the callbacks of items, inserted callbacks and the sequence's own fire
// once each, in the order of their times.
TEST_P(SequenceOrder, CallbacksFireOnceInTimelineOrder) {
    auto s = Tweens::NewSequence()
                 ->Append(Logged(x, 1, 1, "a"))  // 0 .. 1
                 ->InsertCallback(0.5f, Note("cb@0.5"))
                 ->Insert(0.2f, Logged(y, 1, 0.2f, "b"))  // 0.2 .. 0.4
                 ->AppendCallback(Note("cb@1"))
                 ->AppendInterval(0.5f)
                 ->Append(Logged(z, 1, 0.5f, "c"))  // 1.5 .. 2
                 ->InsertCallback(0, Note("cb@0"))
                 ->OnStart(Note("seq.start"))
                 ->OnComplete(Note("seq.complete"));
    const double frame = GetParam().frame;
    // The limit of 3 seconds lies past the 2 second timeline, so a sequence that never completes
    // fails the checks below instead of hanging the test.
    for (double t = 0; t < 3 && !s->IsComplete(); t += frame)
        Runtime::Step(frame);
    EXPECT_EQ(log, (Log{"seq.start", "a.start", "cb@0", "b.start", "b.complete", "cb@0.5", "a.complete",
                        "cb@1", "c.start", "c.complete", "seq.complete"}));
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FLOAT_EQ(z, 1);
}

// The 10 second frame outruns the whole timeline, so a single step has to fire everything.
INSTANTIATE_TEST_SUITE_P(Frames, SequenceOrder,
                         ::testing::Values(StepCase{"SixtyPerSecond", 1.0 / 60},
                                           StepCase{"TenthOfASecond", 0.1}, StepCase{"OneLongFrame", 10.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, CompleteJumpsToTheEndFiringWhatIsLeftInOrder) {
    auto s = Tweens::NewSequence()
                 ->Append(Logged(x, 1, 1, "a"))
                 ->AppendCallback(Note("cb@1"))
                 ->Append(Logged(y, 1, 1, "b"))
                 ->OnComplete(Note("seq.complete"));
    Advance(0.5);
    // At 0.5 item a is half done and b has not begun, so the jump must finish a without a second
    // a.start, and both start and finish b.
    s->Complete();
    EXPECT_EQ(log, (Log{"a.start", "a.complete", "cb@1", "b.start", "b.complete", "seq.complete"}));
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, StartDelayAndIntervals) {
    auto s = Tweens::NewSequence()
                 ->Append(Linear(x, 1, 1))
                 ->AppendInterval(0.5f)
                 ->AppendCallback(Note("after interval"))
                 ->PrependInterval(0.25f)
                 ->SetDelay(0.5f);
    // 0.25 + 1 + 0.5 = 1.75; the start delay of 0.5 counts in fullDuration alone.
    EXPECT_FLOAT_EQ(s->duration(), 1.75f);
    EXPECT_FLOAT_EQ(s->fullDuration(), 2.25f);
    Advance(0.75);  // delay, then the prepended interval
    EXPECT_EQ(x, 0);
    // The clock now shows 1.25. Prepending moved x to 0.25 .. 1.25 on the timeline, and the delay
    // puts that at 0.75 .. 1.75, so x is half way.
    Advance(0.5);
    EXPECT_NEAR(x, 0.5, 1e-4);
    // This stops at 2.24, just before the callback, which sits at 1.75 on the timeline and so at
    // 2.25 with the delay.
    Advance(0.99);
    EXPECT_TRUE(log.empty());
    Advance(0.01);
    EXPECT_EQ(log, (Log{"after interval"}));
    EXPECT_TRUE(s->IsComplete());
}

TEST_F(SequenceTest, EmptySequenceCompletesAtOnce) {
    auto s = Tweens::NewSequence()->OnComplete(Note("done"));
    EXPECT_FLOAT_EQ(s->duration(), 0);
    // With no time to play, the sequence starts and completes within one frame.
    Frames(1);
    EXPECT_EQ(log, (Log{"done"}));
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    auto inner = Tweens::NewSequence()
                     ->Append(Logged(x, 1, 0.5f, "inner.a"))
                     ->AppendCallback(Note("inner.cb"))
                     ->Append(Logged(y, 1, 0.5f, "inner.b"));
    auto outer = Tweens::NewSequence()
                     ->AppendCallback(Note("outer.cb@0"))
                     ->Append(Logged(z, 1, 0.5f, "outer.a"))
                     ->Append(inner)  // 0.5 .. 1.5
                     ->InsertCallback(0.75f, Note("outer.cb@0.75"))
                     ->OnComplete(Note("outer.complete"));
    EXPECT_TRUE(inner->IsNested());
    EXPECT_FLOAT_EQ(outer->duration(), 1.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);  // only the outer one runs on its own
    // The inner sequence has its own clock, which starts when the outer one reaches 0.5. At 0.75
    // it shows 0.25, half of x's 0.5 seconds.
    Advance(0.75);
    EXPECT_NEAR(x, 0.5, 1e-4);
    Runtime::Step(5);
    EXPECT_EQ(log,
              (Log{"outer.cb@0", "outer.a.start", "outer.a.complete", "inner.a.start", "outer.cb@0.75",
                   "inner.a.complete", "inner.cb", "inner.b.start", "inner.b.complete", "outer.complete"}));
    EXPECT_FLOAT_EQ(y, 1);
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplayTheItems) {
    int completions = 0;
    auto s = Tweens::NewSequence()
                 ->Append(Linear(x, 1, 1))
                 ->InsertCallback(0.5f, Note("half"))
                 ->SetLoops(3)
                 ->OnComplete([&] { ++completions; });
    Advance(1.25);
    EXPECT_NEAR(x, 0.25, 1e-4);
    // The clock goes from 1.25 to 2.75, so this one step must fire "half" at 1.5 and again at 2.5,
    // and leave x three quarters into the third loop.
    Runtime::Step(1.5);  // crosses the end of the second loop
    EXPECT_NEAR(x, 0.75, 1e-4);
    EXPECT_EQ(log.size(), 3u);
    Advance(1);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(log.size(), 3u);
    // Completion belongs to the whole run of three loops, not to a single loop.
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, EndlessYoyoSequenceRunsBackAndForth) {
    // A twinkle: down to 0.5 and back to 1, without end.
    x = 1;
    // Plain restart loops are enough here: the second tween ends at 1, where the first began, so
    // the rewind causes no visible jump.
    auto s = Tweens::NewSequence()->Append(Linear(x, 0.5f, 0.5f))->Append(Linear(x, 1, 0.5f))->SetLoops(-1);
    Advance(0.25);
    EXPECT_NEAR(x, 0.75, 1e-4);
    Advance(0.5);
    EXPECT_NEAR(x, 0.75, 1e-4);
    Advance(0.5);  // 1.25: second loop, a quarter in
    EXPECT_NEAR(x, 0.75, 1e-4);

    y = 0;
    auto yoyo = Tweens::NewSequence()
                    ->Append(Linear(y, 1, 1))
                    ->InsertCallback(0.5f, Note("half"))
                    ->SetLoops(-1, LoopType::Yoyo);
    Advance(1.25);  // backwards a quarter
    EXPECT_NEAR(y, 0.75, 1e-4);
    Advance(1);  // forwards again, a quarter in
    EXPECT_NEAR(y, 0.25, 1e-4);
    // The crossings are at 0.5 and 1.5; the next would come at 2.5, after the clock's 2.25.
    EXPECT_EQ(log, (Log{"half", "half"}));  // crossed going forwards, then backwards
    EXPECT_TRUE(yoyo->IsActive());
}

TEST_F(SequenceTest, SequenceEaseWarpsTheWholeTimeline) {
    auto s = Tweens::NewSequence()->Append(Linear(x, 1, 1))->Append(Linear(y, 1, 1))->SetEase(Ease::InQuad);
    Advance(1);  // half the time: a quarter of the timeline
    // In-quad maps 0.5 to 0.25, and a quarter of the 2 second timeline is 0.5, half of x's tween
    // and before y's.
    EXPECT_NEAR(x, 0.5, 1e-4);
    EXPECT_EQ(y, 0);
    // A sequence is linear unless told otherwise; any other default would shift the item times
    // that the other tests expect.
    EXPECT_EQ(Tweens::NewSequence()->ease(), Ease::Linear);
}

TEST_F(SequenceTest, KillingAnItemTakesItOutAndTheSequenceGoesOn) {
    auto material = Make<Material>();
    auto s = Tweens::NewSequence()
                 ->Append(FloatTo(material, "_Alpha", 1, 1)->SetId("fade"))
                 ->Join(Linear(x, 1, 1))
                 ->OnComplete(Note("done"));
    Advance(0.5);
    // Killing by target also finds tweens inside a sequence. The count is 1 because x's tween does
    // not have the material as its target.
    EXPECT_EQ(Tweens::Kill(material), 1);
    Advance(0.5);
    // 1 - 0.5 * 0.5 = 0.75; a kill that jumped to the end would leave 1.
    EXPECT_NEAR(material->GetFloat("_Alpha"), 0.75, 1e-4);  // out-quad at half, then left alone
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(log, (Log{"done"}));
}

TEST_F(SequenceTest, KillingTheSequenceStopsEverythingInIt) {
    auto a = Logged(x, 1, 1, "a");
    auto s = Tweens::NewSequence()->Append(a)->AppendCallback(Note("cb"))->SetId("screen");
    Advance(0.5);
    // The count covers the sequence itself and not its items, though a stops with it.
    EXPECT_EQ(Tweens::Kill("screen"), 1);
    Runtime::Step(5);
    EXPECT_EQ(log, (Log{"a.start"}));
    EXPECT_FALSE(a->IsActive());
}

TEST_F(SequenceTest, KillFromACallbackStopsTheRestOfTheStep) {
    std::shared_ptr<Sequence> s;
    // The callback captures s by reference because s is still null while the chain is being built;
    // a copy would stay null.
    s = Tweens::NewSequence()
            ->InsertCallback(0.1f,
                             [&] {
                                 log.push_back("first");
                                 s->Kill();
                             })
            ->InsertCallback(0.2f, Note("second"))
            ->OnComplete(Note("complete"));
    // One step spans both callbacks and the end at 0.2, so the kill has to stop work already due
    // in the same step.
    Runtime::Step(1);
    EXPECT_EQ(log, (Log{"first"}));
}

TEST_F(SequenceTest, DestroyedTargetInASequenceIsSkipped) {
    auto object = SceneObject::Create("logo");
    auto image = object->AddComponent<UI::Image>();
    auto s =
        Tweens::NewSequence()->Append(Fade(image, 0, 1))->Append(Linear(x, 1, 1))->OnComplete(Note("done"));
    Advance(0.5);
    object->Destroy();
    // Brings the clock to 2, the length with both items counted. Losing the image must neither end
    // the sequence nor keep x from playing.
    Advance(1.5);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(log, (Log{"done"}));
}

TEST_F(SequenceTest, MisuseThrows) {
    auto running = Linear(x, 1, 1);
    // One frame is enough to start the tween; with progress of its own it can no longer be placed
    // on a timeline.
    Frames(1);
    auto s = Tweens::NewSequence();
    EXPECT_THROW(s->Append(running), std::logic_error);  // started on its own
    EXPECT_THROW(s->Append(nullptr), std::invalid_argument);
    EXPECT_THROW(s->Append(s), std::invalid_argument);
    auto item = Linear(y, 1, 1);
    // The rejected calls above leave s unstarted and usable, so a valid item still goes in.
    s->Append(item);
    EXPECT_THROW(Tweens::NewSequence()->Append(item), std::logic_error);  // in a sequence already
    Frames(1);
    EXPECT_THROW(s->AppendInterval(1), std::logic_error);  // started
}

}  // namespace

namespace {

TEST_F(SequenceTest, ACallbackHoldingItsOwnSequenceDoesNotKeepItAlive) {
    std::weak_ptr<Sequence> watch;
    {
        auto s = Tweens::NewSequence()->Append(Linear(x, 1, 0.5f));
        // Sequence and callback now own each other, a cycle that reference counting alone never
        // frees. Dropping the callbacks when the sequence ends breaks it, and the weak pointer
        // shows that without adding an owner.
        s->AppendCallback([s] { (void)s; });  // the sequence holds itself through its callback
        s->OnComplete([s] { (void)s; });
        watch = s;
    }
    Advance(1);
    EXPECT_TRUE(watch.expired());  // released when it ended

    auto killed = Tweens::NewSequence()->Append(Linear(y, 1, 1));
    killed->OnUpdate([killed] { (void)killed; });
    watch = killed;
    // With the last outside handle gone, the sequence still runs, and KillAll below must both
    // count it and free it.
    killed.reset();
    Frames(2);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(SequenceTest, KillingFromACallbackDuringCompleteIsSafe) {
    auto s = Tweens::NewSequence()
                 ->Append(Linear(x, 1, 1))
                 ->AppendCallback([] { Tweens::KillAll(); })
                 ->Append(Linear(y, 1, 1));
    s->Complete();  // the kill of everything runs inside the jump; AddressSanitizer checks the rest
    // The jump finished x before it reached the callback, and the kill stopped it before y's tween
    // began.
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(s->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// A "skip" that completes the sequence from one of its own callbacks still fires everything after
// it once, in order, and leaves every value at its end.
TEST_F(SequenceTest, CompletingFromACallbackInsideTheStepFiresTheRestInOrder) {
    struct Case {
        const char* name;
        bool fromItemCompletion;  // else from a sequence callback
        double frame;             // one frame of this length, or 1/60 s frames when 0
    };
    for (const Case& c :
         {Case{"item completion, small frames", true, 0}, Case{"item completion, one frame", true, 0.8},
          Case{"callback, small frames", false, 0}, Case{"callback, one frame", false, 0.8}}) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so values and log from the previous case must go first.
        x = y = 0;
        log.clear();
        auto s = Tweens::NewSequence();
        // The callbacks hold the sequence weakly, so they do not own it; locking keeps it alive
        // for the length of Complete.
        std::weak_ptr<Sequence> self = s;
        auto skip = [self] {
            if (auto me = self.lock()) me->Complete();
        };
        auto a = Logged(x, 1, 0.5f, "a");
        // Setting a completion callback replaces the one from Logged, so this one has to log the
        // name itself.
        if (c.fromItemCompletion)
            a->OnComplete([this, skip] {
                log.push_back("a.complete");
                skip();
            });
        s->Append(a)
            ->AppendCallback([this, skip, &c] {
                log.push_back("cb");
                if (!c.fromItemCompletion) skip();
            })
            ->AppendCallback(Note("cb2"))
            ->Append(Logged(y, 2, 0.5f, "b"))
            ->OnComplete(Note("s"));
        // Both ways stop short of the timeline's end at 1: 0.8 in one frame, or 0.6 in small ones.
        // So b can complete only through the skip.
        if (c.frame > 0) {
            Frames(1, c.frame);
        } else {
            Advance(0.6);
        }
        // One expected log serves all four cases: the step that was interrupted must not fire
        // again what the jump has already fired.
        EXPECT_EQ(log, (Log{"a.start", "a.complete", "cb", "cb2", "b.start", "b.complete", "s"}));
        EXPECT_FLOAT_EQ(x, 1);
        EXPECT_FLOAT_EQ(y, 2);
        EXPECT_FALSE(s->IsActive());
    }
}

TEST_F(SequenceTest, NestedTimingIsFixed) {
    auto item = Linear(x, 1, 1);
    auto s = Tweens::NewSequence()->Append(item);
    // The parent places an item by its delay and length when it is added, so changing them later
    // would no longer match the timeline.
    EXPECT_THROW(item->SetDelay(1), std::logic_error);
    EXPECT_THROW(item->SetLoops(2), std::logic_error);
    s->Kill();
    // A killed sequence takes no new items, just like a started one.
    EXPECT_THROW(s->Append(Linear(y, 1, 1)), std::logic_error);
}

}  // namespace

namespace {

TEST_F(SequenceTest, LoopingParentReplaysANestedSequence) {
    int innerCallbacks = 0;
    auto inner = Tweens::NewSequence()->Append(Linear(x, 1, 0.5f))->AppendCallback([&] { ++innerCallbacks; });
    auto outer = Tweens::NewSequence()->Append(Linear(y, 1, 0.5f))->Append(inner)->SetLoops(2);
    Advance(0.75);  // first loop: y done, x half way
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_NEAR(x, 0.5, 1e-4);
    Advance(0.5);  // second loop, a quarter in: both rewound, y half way again
    EXPECT_NEAR(y, 0.5, 1e-4);
    // The second loop has not reached the nested sequence yet, so this 0 comes from the rewind and
    // not from playing.
    EXPECT_EQ(x, 0);
    EXPECT_EQ(innerCallbacks, 1);
    Advance(1);
    EXPECT_EQ(innerCallbacks, 2);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FALSE(outer->IsActive());
}

TEST_F(SequenceTest, YoyoParentRunsANestedSequenceBackwards) {
    auto inner = Tweens::NewSequence()->Append(Linear(x, 1, 0.5f))->Append(Linear(y, 1, 0.5f));
    // No handle is kept: a running sequence stays alive without one.
    Tweens::NewSequence()->Append(inner)->SetLoops(2, LoopType::Yoyo);
    // The loop lasts 1 second, so 1.25 is position 0.75 on the way back, the middle of y's half of
    // the inner timeline.
    Advance(1.25);  // a quarter back: y half way down, x still at its end
    EXPECT_NEAR(y, 0.5, 1e-4);
    EXPECT_FLOAT_EQ(x, 1);
    Advance(0.5);  // three quarters back: y at its start, x half way down
    EXPECT_EQ(y, 0);
    EXPECT_NEAR(x, 0.5, 1e-4);
    // The second loop ends at position 0, so an even number of yoyo loops leaves x at its start
    // rather than its end.
    Advance(0.25);
    EXPECT_EQ(x, 0);
}

}  // namespace
