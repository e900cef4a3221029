/*
 * Drives the command classes with Step, a command whose end the test decides: inside Execute, or
 * later through Finish. Steps log their names when executed and count executions and disposals, so
 * a test can check the order of the work and how often something was disposed. The wait commands
 * are driven by the fixture's frames and time instead. Commands are built as shared objects
 * through Make, since the base class takes a shared reference to itself to stay alive while
 * executing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/ParallelCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/command/WaitCommand.h"
#include "framework/command/WaitOnFlagCommand.h"

using namespace Tarsil::Command;
using namespace Tarsil::DelayedExecution;

namespace {
// Names of the executed steps in order; shared by all steps, so SetUp empties it for each test.
std::vector<std::string> g_Log;

// Completes when told to, or at once when synchronous.
struct Step : AbstractCommand {
    std::string name;
    bool sync;
    int executions = 0;
    // Counted in DisposeSelf, so a value of 1 shows that the disposal ran exactly once.
    int disposals = 0;
    Step(std::string n, bool s) : name(std::move(n)), sync(s) {}
    void ExecuteActual() override {
        ++executions;
        g_Log.push_back(name);
        if (sync) CompleteCommand();
    }
    // Opens the protected completion to the tests, playing the part of work that ends later.
    void Finish() { CompleteCommand(); }
    void DisposeSelf() override {
        ++disposals;
        AbstractCommand::DisposeSelf();
    }
};

std::shared_ptr<Step> S(const std::string& n, bool sync = true) {
    return Make<Step>(n, sync);
}

class CommandTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Log.clear();
    }
};
}  // namespace

TEST_F(CommandTest, ExecuteTwiceStartsOnceAndCompletionDisposesByDefault) {
    auto a = S("a", false);
    int completions = 0;
    a->OnComplete().Add([&] { ++completions; });
    a->Execute();
    // The state is already EXECUTING, so this call returns without running the step again.
    a->Execute();
    EXPECT_EQ(a->executions, 1);
    EXPECT_EQ(a->State(), CommandStateEnum::EXECUTING);
    a->Finish();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a->State(), CommandStateEnum::DISPOSED);

    auto kept = S("kept");
    // With the flag off the command stays in COMPLETE instead of passing straight on to DISPOSED.
    kept->SetWillDisposeOnComplete(false);
    kept->Execute();
    EXPECT_EQ(kept->State(), CommandStateEnum::COMPLETE);
    EXPECT_FALSE(kept->IsDisposed());
}

TEST_F(CommandTest, ExecutingCommandKeepsItselfAlive) {
    std::weak_ptr<Step> weak;
    bool completed = false;
    {
        auto a = S("a", false);
        weak = a;
        a->OnComplete().Add([&] { completed = true; });
        a->Execute();
    }
    // The local pointer is gone; only the hold taken by Execute keeps the step alive.
    ASSERT_FALSE(weak.expired());
    // The temporary from lock() lives until the end of this statement, and completion has released
    // the other hold, so the step is destroyed here.
    weak.lock()->Finish();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(weak.expired());
}

TEST_F(CommandTest, SequenceOfSynchronousCommandsCompletesInsideExecute) {
    auto seq = Make<SequentialCommand>(std::vector<std::shared_ptr<ICommand>>{S("a"), S("b")});
    seq->AppendCommand(S("c"));
    bool done = false;
    seq->OnComplete().Add([&] { done = true; });
    seq->Execute();
    // No frame has passed: each step completed within its Execute and started the next.
    EXPECT_TRUE(done);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a", "b", "c"}));

    auto empty = Make<SequentialCommand>();
    bool emptyDone = false;
    empty->OnComplete().Add([&] { emptyDone = true; });
    empty->Execute();
    EXPECT_TRUE(emptyDone);
}

TEST_F(CommandTest, InsertAtZeroRunsNextAndListenersSeeCompletionBeforeDisposal) {
    auto seq = Make<SequentialCommand>();
    auto a = S("a", false);
    auto b = S("b");
    bool sawLiveB = false;
    // Added before the sequence subscribes its own listener, which is the one that disposes b.
    b->OnComplete().Add([&] { sawLiveB = !b->IsDisposed() && b->State() == CommandStateEnum::COMPLETE; });
    b->SetWillDisposeOnComplete(false);
    seq->AppendCommands({a, S("c")});
    seq->Execute();
    // The running a is no longer in the queue, so position 0 lies right behind it and ahead of c.
    seq->InsertCommand(0, b);
    EXPECT_EQ(seq->Count(), 2u);
    a->Finish();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(sawLiveB);
    EXPECT_TRUE(b->IsDisposed());  // the sequence disposes what it ran, whatever the flag
}

TEST_F(CommandTest, InsertOutsideTheQueueIsRefusedAndLeavesItAsItWas) {
    auto seq = Make<SequentialCommand>();
    seq->AppendCommands({S("a"), S("b")});
    seq->InsertCommand(2, S("end"));  // the end of the queue is a position
    // The queue now holds three commands, so 3 would be the last valid position and 4 is refused.
    EXPECT_THROW(seq->InsertCommand(4, S("far")), std::out_of_range);
    EXPECT_EQ(seq->Count(), 3u);
    seq->Execute();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a", "b", "end"}));
}

TEST_F(CommandTest, DisposingRunningSequenceDisposesRunningAndQueuedWithoutRunningThem) {
    auto seq = Make<SequentialCommand>();
    auto a = S("a", false), b = S("b"), c = S("c");
    seq->AppendCommands({a, b, c});
    seq->Execute();
    // Reaches a as the running command, b and c as the queued ones.
    seq->Dispose();
    EXPECT_EQ(a->disposals, 1);
    EXPECT_EQ(b->disposals, 1);
    EXPECT_EQ(c->disposals, 1);
    EXPECT_EQ(b->executions, 0);
    EXPECT_EQ(c->executions, 0);
    a->Finish();  // a late completion of the former sub-command is ignored
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a"}));
}

TEST_F(CommandTest, RemoveCommandTakesItOutOfTheQueue) {
    auto seq = Make<SequentialCommand>();
    auto b = S("b");
    seq->AppendCommands({S("a"), b, S("c")});
    seq->RemoveCommand(b);
    seq->Execute();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a", "c"}));
}

TEST_F(CommandTest, StopSequencePausesAndExecuteResumes) {
    auto seq = Make<SequentialCommand>();
    auto a = S("a", false);
    seq->AppendCommands({a, S("b")});
    seq->Execute();
    seq->StopSequence();
    EXPECT_EQ(seq->State(), CommandStateEnum::IDLE);
    a->Finish();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a"}));
    // The stopped sequence still cleans up after a, although it does not go on to b.
    EXPECT_EQ(a->disposals, 1);
    bool done = false;
    seq->OnComplete().Add([&] { done = true; });
    // Nothing is running any more, so this takes b from the queue directly.
    seq->Execute();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(done);
}

TEST_F(CommandTest, ResumingWhileTheFormerSubCommandRunsStartsNothingExtra) {
    auto seq = Make<SequentialCommand>();
    auto a = S("a", false);
    seq->AppendCommands({a, S("b")});
    seq->Execute();
    seq->StopSequence();
    seq->Execute();  // a is still running
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a"}));
    // The sequence is EXECUTING again, so this completion moves it on to b, and b runs once.
    a->Finish();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(CommandTest, ParallelCompletesWhenAllCompleteAndEmptyCompletesAtOnce) {
    auto a = S("a", false), b = S("b", false);
    // Kept after completion, so that the later disposal can be traced to the parallel.
    a->SetWillDisposeOnComplete(false);
    auto par = Make<ParallelCommand>(std::vector<std::shared_ptr<ICommand>>{a, b});
    par->AddCommand(S("c"));
    int done = 0;
    par->OnComplete().Add([&] { ++done; });
    par->SetWillDisposeOnComplete(false);
    par->Execute();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a", "b", "c"}));
    // Three sub-commands were counted and c finished inside Execute, which leaves 3 - 1 = 2.
    EXPECT_EQ(par->SubCommandsRemaining(), 2);
    a->Finish();
    EXPECT_FALSE(a->IsDisposed());  // sub-commands follow their own flag
    EXPECT_EQ(done, 0);
    b->Finish();
    EXPECT_EQ(done, 1);
    // Disposing the parallel also disposes a, which had completed long before.
    par->Dispose();
    EXPECT_TRUE(a->IsDisposed());

    auto empty = Make<ParallelCommand>();
    bool emptyDone = false;
    empty->OnComplete().Add([&] { emptyDone = true; });
    empty->Execute();
    EXPECT_TRUE(emptyDone);
}

TEST_F(CommandTest, ExecuteActionRunsItsCallbackAndRequiresOne) {
    int ran = 0;
    auto cmd = Make<ExecuteActionCommand>([&] { ++ran; });
    cmd->Execute();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(cmd->IsDisposed());
    // The constructor throws, so a command without an action never comes into being.
    EXPECT_THROW(Make<ExecuteActionCommand>(nullptr), std::invalid_argument);
}

TEST_F(CommandTest, WaitCommandCountsFramesAndRealSeconds) {
    struct Case {
        float amount;
        WaitType type;
        uint64_t completesOnFrame;
    };
    // A fraction of a frame is cut off, so 2.9 completes on frame 2. An amount of 0 still waits
    // for the first tick, and 0.5 seconds at 60 frames per second end on frame 30.
    for (Case c : {Case{1, WaitType::Frames, 1}, Case{2.9f, WaitType::Frames, 2},
                   Case{0, WaitType::Frames, 1}, Case{0.5f, WaitType::Seconds, 30}}) {
        // Puts the frame count back to zero, so each case can compare it with its own expected
        // frame.
        Engine::Runtime::Reset();
        uint64_t at = 0;
        auto wait = Make<WaitCommand>(c.amount, c.type);
        wait->OnComplete().Add([&] { at = Engine::Time::frameCount(); });
        wait->Execute();
        // Still the starting value: even the wait of 0 frames does not complete inside Execute.
        EXPECT_EQ(at, 0u);
        Frames(40);
        EXPECT_EQ(at, c.completesOnFrame) << c.amount;
    }
}

TEST_F(CommandTest, DisposedWaitNeverCompletes) {
    bool done = false;
    auto wait = Make<WaitCommand>(0.1f, WaitType::Seconds);
    wait->OnComplete().Add([&] { done = true; });
    wait->Execute();
    wait->Dispose();
    // Well past the 0.1 seconds, so a call left behind by the disposed wait would have fired.
    Advance(1);
    EXPECT_FALSE(done);
}

TEST_F(CommandTest, WaitOnFlagCompletesOnATickNeverInsideExecute) {
    bool flag = true;
    bool done = false;
    auto wait = Make<WaitOnFlagCommand>([&] { return flag; });
    wait->OnComplete().Add([&] { done = true; });
    wait->Execute();
    // The predicate holds from the start, but it is first asked on a tick.
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);

    flag = false;
    done = false;
    auto later = Make<WaitOnFlagCommand>([&] { return flag; });
    later->OnComplete().Add([&] { done = true; });
    later->Execute();
    Frames(5);
    EXPECT_FALSE(done);
    flag = true;
    // One tick after the change is enough, as the predicate is asked again on each one.
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(CommandTest, SequenceOfWaitsRunsAcrossFrames) {
    auto seq = Make<SequentialCommand>();
    seq->AppendCommand(Make<WaitCommand>(2, WaitType::Frames));
    seq->AppendCommand(S("after"));
    seq->Execute();
    Frames(1);
    EXPECT_TRUE(g_Log.empty());
    // The wait ends on this second frame and the next step runs within the same frame.
    Frames(1);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"after"}));
}

TEST_F(CommandTest, WaitsStillRunningAtTheResetAreDisposedAndLetGo) {
    std::weak_ptr<Tarsil::DelayedExecution::WaitCommand> wait;
    std::weak_ptr<Tarsil::DelayedExecution::WaitOnFlagCommand> flag;
    {
        // Neither this wait nor the flag below can end by itself in the two frames that follow.
        auto w =
            Make<Tarsil::DelayedExecution::WaitCommand>(30.0f, Tarsil::DelayedExecution::WaitType::Seconds);
        auto f = Make<Tarsil::DelayedExecution::WaitOnFlagCommand>([] { return false; });
        w->Execute();
        f->Execute();
        wait = w;
        flag = f;
    }
    Frames(2);
    ASSERT_FALSE(wait.expired());
    ASSERT_FALSE(flag.expired());
    // The commands are held only because they are executing; the reset disposes them, which
    // releases that hold.
    Engine::Runtime::Reset();
    EXPECT_TRUE(wait.expired());
    EXPECT_TRUE(flag.expired());
}

TEST_F(CommandTest, AWaitDisposedByItsOwnListenerEndsOnce) {
    auto w = Make<Tarsil::DelayedExecution::WaitCommand>(1.0f, Tarsil::DelayedExecution::WaitType::Frames);
    // Leaves the disposal to the listener alone, which calls it while the completion event is
    // still being raised.
    w->SetWillDisposeOnComplete(false);
    int completions = 0;
    // A raw pointer, because a shared one stored in the command's own event would make the command
    // own itself.
    w->OnComplete().Add([&, raw = w.get()] {
        ++completions;
        raw->Dispose();
    });
    w->Execute();
    // Two frames more than the wait needs, so that a second completion would be counted.
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(w->IsDisposed());
}
