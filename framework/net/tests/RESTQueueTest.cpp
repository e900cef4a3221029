/*
 * Runs REST calls against a scripted local server to pin down the queue's contract: one queued
 * call at a time, in the order of the calls, with the slot freed however a call ends. A test
 * typically stalls the answer of "a" to hold the slot, queues further probes behind it, then pumps
 * frames until a condition holds. What the owner hears is counted by Outcome objects, and the
 * queue itself is read through the static members of RESTService. Further tests end a call by a
 * failure, a throwing handler or hook, a disposal, or the loss of the queue object.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "framework/net/RESTQueueLifeCycle.h"
#include "framework/net/tests/RESTTestSupport.h"

using Tarsil::Net::RESTService;
using Tarsil::Net::RESTServiceEventArgs;
using Vexlo::DevServer::Answer;

namespace RestTests {
namespace {

// Gives the paths "a" to "d" a plain "{}" answer, so a test scripts just the answers that must
// differ.
class RESTQueueTest : public RESTTest {
protected:
    void SetUp() override {
        RESTTest::SetUp();
        for (const char* path : {"a", "b", "c", "d"})
            server.Route(path, [](const auto&) { return Answer::Json("{}"); });
    }
    // The order in which requests reached the server, which can differ from the order of the
    // events; paths come with a leading slash, as "/a".
    std::vector<std::string> ArrivalOrder() const {
        std::vector<std::string> order;
        for (const auto& r : server.Received())
            order.push_back(r.path);
        return order;
    }
};

TEST_F(RESTQueueTest, QueuedCallsRunInOrderEachStartingInsideThePreviousOnesEvent) {
    server.ScriptNext("a", Answer::Json("{}").Stall());
    auto a = Probe("a");
    auto b = Probe("b");
    auto c = Probe("c");
    auto d = Probe("d");
    std::vector<std::string> events;
    // Both flags start at the opposite of the expected value, so a handler that never runs fails
    // the test.
    bool bCallingInAsOwnHandler = true;
    bool bCallingAfterTheQueueMoved = false;
    a->Call([&](Engine::Object*, const RESTServiceEventArgs&) {
        events.push_back("a");
        bCallingInAsOwnHandler = b->IsCalling();
    });
    // Added after the handler given to Call and run after it. The queue moves on between the two,
    // so b is idle in the first and already calling in this one.
    a->AddSuccessCallback([&](Engine::Object*, const RESTServiceEventArgs&) {
        bCallingAfterTheQueueMoved = b->IsCalling();
        EXPECT_FALSE(a->IsDisposed()) << "the next call starts before the finished one is disposed";
    });
    b->Call([&](Engine::Object*, const RESTServiceEventArgs&) {
        events.push_back("b");
        EXPECT_FALSE(c->IsCalling());
    });
    c->Call([&](Engine::Object*, const RESTServiceEventArgs&) { events.push_back("c"); });
    EXPECT_TRUE(a->IsCalling());
    EXPECT_FALSE(b->IsCalling());
    EXPECT_FALSE(c->IsCalling());
    EXPECT_EQ(RESTService::sz_ActiveQueuedService, a);
    ASSERT_TRUE(RESTService::sz_PendingServices.has_value());
    // The active call is not counted as pending: a holds the slot, b and c wait.
    EXPECT_EQ(RESTService::sz_PendingServices->size(), 2u);
    EXPECT_NE(Engine::SceneObject::Find("[REST Queue]"), nullptr);

    // Waiting for a to arrive first makes "/a" before "/d" certain in the arrival order checked
    // below.
    RunUntilNetwork([&] { return server.CountOn("a") == 1; });
    // The last argument, false, keeps d out of the queue, so it can finish while a still holds the
    // slot.
    d->Call([&](Engine::Object*, const RESTServiceEventArgs&) { events.push_back("d"); }, nullptr, nullptr,
            false);
    EXPECT_TRUE(d->IsCalling()) << "a call without the queue starts at once";
    EXPECT_FALSE(d->ShouldUseQueue());
    RunUntilNetwork([&] { return !events.empty(); });
    EXPECT_EQ(events, std::vector<std::string>{"d"});
    EXPECT_FALSE(b->IsCalling());

    server.ReleaseStalled();
    RunUntilNetwork([&] { return events.size() == 4; });
    EXPECT_EQ(events, (std::vector<std::string>{"d", "a", "b", "c"}));
    EXPECT_FALSE(bCallingInAsOwnHandler);
    EXPECT_TRUE(bCallingAfterTheQueueMoved);
    EXPECT_EQ(ArrivalOrder(), (std::vector<std::string>{"/a", "/d", "/b", "/c"}));
    EXPECT_EQ(RESTService::sz_ActiveQueuedService, nullptr);
}

// Each call owns one update handle, and only a call in flight listens to it every frame: a waiting
// call costs nothing per frame, and a finished one lets its handle go.
TEST_F(RESTQueueTest, OnlyTheCallInFlightTicksItsHandle) {
    using Tarsil::DelayedExecution::UpdateHandle;
    server.ScriptNext("a", Answer::Json("{}").Stall());
    auto a = Probe("a");
    auto b = Probe("b");
    ASSERT_NE(UpdateHandle::sz_UpdateHandleCollectionTransform, nullptr);
    // The handles exist as soon as the two probes are made, before either is called.
    EXPECT_EQ(UpdateHandle::sz_UpdateHandleCollectionTransform->childCount(), 2u);
    // Taken now because the handles are still examined after their services are disposed.
    auto handleA = a->Handle();
    auto handleB = b->Handle();
    a->Call();
    b->Call();
    EXPECT_EQ(UpdateHandle::sz_UpdateHandleCollectionTransform->childCount(), 2u) << "calling makes none";
    RunUntilNetwork([&] { return server.CountOn("a") == 1; });
    // A few more frames give the waiting call's handle the chance to be ticked, which must not
    // happen.
    Frames(3);
    EXPECT_TRUE(handleA->OnUpdate.HasListeners());
    EXPECT_FALSE(handleB->OnUpdate.HasListeners()) << "the waiting call";
    EXPECT_EQ(handleB->ActiveCallCount(), 0u);

    server.ReleaseStalled();
    RunUntilNetwork([&] { return b->IsDisposed(); });
    Frames(1);
    for (const auto& handle : {handleA, handleB}) {
        EXPECT_TRUE(handle->IsDisposed());
        EXPECT_FALSE(handle->OnUpdate.HasListeners());
    }
    EXPECT_EQ(UpdateHandle::sz_UpdateHandleCollectionTransform->childCount(), 0u);
}

// The scripted 500 serves one request to "a" and raises its failure event once; b then starts and
// gets the default answer.
TEST_F(RESTQueueTest, AFailedQueuedCallFreesItsSlotToo) {
    server.ScriptNext("a", Answer::Status(500));
    auto a = Probe("a");
    auto b = Probe("b");
    Outcome outA, outB;
    a->Call(outA.Success(), outA.Failure());
    b->Call(outB.Success(), outB.Failure());
    RunUntilNetwork([&] { return outB.Ended(); });
    EXPECT_EQ(outA.failures, 1);
    EXPECT_EQ(outB.successes, 1);
}

// The exception must stay inside the call: it ends up in the log, a is still disposed, and b gets
// its turn.
TEST_F(RESTQueueTest, AThrowingHandlerStillFreesTheSlot) {
    auto a = Probe("a");
    auto b = Probe("b");
    Outcome outB;
    a->Call([](Engine::Object*, const RESTServiceEventArgs&) { throw std::runtime_error("handler broke"); });
    b->Call(outB.Success(), outB.Failure());
    RunUntilNetwork([&] { return outB.Ended(); });
    EXPECT_EQ(outB.successes, 1);
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_TRUE(Engine::Log::Contains("handler broke"));
}

// The hook that throws in a case of the test below.
enum class ThrowingHook { PreSend, PopulateSuccess, Validate };

struct ThrowCase {
    std::string name;
    ThrowingHook hook;
};

// GoogleTest finds this overload through the namespace of the argument and prints the case by its
// name instead of its raw bytes.
void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.name;
}

class ThrowingHookTest : public RESTQueueTest, public ::testing::WithParamInterface<ThrowCase> {};

// The probe on "c" takes the slot first, so a is started by the queue and not by its own Call. The
// throw therefore happens while the queue is at work, and b succeeding shows that the queue
// survived it.
TEST_P(ThrowingHookTest, AThrowingHookEndsItsCallAndFreesTheSlot) {
    auto ahead = Probe("c");
    auto a = Probe("a");
    auto b = Probe("b");
    switch (GetParam().hook) {
        case ThrowingHook::PreSend:
            a->onPreSend = [](ProbeService&) { throw std::runtime_error("hook broke"); };
            break;
        case ThrowingHook::PopulateSuccess:
            // The override goes with the populate hook in this case alone; the log check at the
            // end shows that the hook was reached.
            a->SetOverrideBehaviour(Tarsil::Net::RESTResponseOverrideBehaviour::FORCE_SUCCESS);
            a->populateSuccess = [](Tarsil::Net::RESTResponseData&) {
                throw std::runtime_error("hook broke");
            };
            break;
        case ThrowingHook::Validate:
            a->validate = [](Tarsil::Net::RESTResponseData&) -> bool {
                throw std::runtime_error("hook broke");
            };
            break;
    }
    Outcome outA, outB;
    ahead->Call();
    a->Call(outA.Success(), outA.Failure());
    b->Call(outB.Success(), outB.Failure());
    RunUntilNetwork([&] { return outB.Ended(); });
    EXPECT_EQ(outB.successes, 1);
    EXPECT_TRUE(a->IsDisposed());
    // A throwing hook ends the call without a success or a failure event; the log is where it
    // shows.
    EXPECT_FALSE(outA.Ended());
    EXPECT_TRUE(Engine::Log::Contains("hook broke"));
}

// The last argument turns the case name into part of the test name, so names must be unique and
// hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Hooks, ThrowingHookTest,
                         ::testing::Values(ThrowCase{"PreSendHook", ThrowingHook::PreSend},
                                           ThrowCase{"OverridePopulateSuccessData",
                                                     ThrowingHook::PopulateSuccess},
                                           ThrowCase{"ValidateResponseData", ThrowingHook::Validate}),
                         [](const auto& info) { return info.param.name; });

// Calling a service that is already disposed sends no request and raises no event. If it took the
// slot, b would wait behind a call that cannot end.
TEST_F(RESTQueueTest, ADisposedServiceCalledThroughTheQueueTakesNoSlot) {
    auto used = Probe("a");
    used->Dispose();
    auto b = Probe("b");
    Outcome outUsed, outB;
    used->Call(outUsed.Success(), outUsed.Failure());
    b->Call(outB.Success(), outB.Failure());
    RunUntilNetwork([&] { return outB.Ended(); });
    EXPECT_EQ(outB.successes, 1);
    EXPECT_FALSE(outUsed.Ended());
    EXPECT_EQ(server.CountOn("a"), 0u);
    EXPECT_EQ(RESTService::sz_ActiveQueuedService, nullptr);
}

struct DisposeCase {
    std::string name;
    bool disposeActive;  // else the waiting one
};

void PrintTo(const DisposeCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the existing fixture, so the routes and ArrivalOrder stay available.
class QueueDisposalTest : public RESTQueueTest, public ::testing::WithParamInterface<DisposeCase> {};

// Starts from a in flight with b and c waiting, then disposes either a or b. In both cases c must
// still succeed and the queue must end up empty.
TEST_P(QueueDisposalTest, ADisposedCallLeavesTheQueueAndFreesItsSlot) {
    server.ScriptNext("a", Answer::Json("{}").Stall());
    auto a = Probe("a");
    auto b = Probe("b");
    auto c = Probe("c");
    Outcome outA, outB, outC;
    a->Call(outA.Success(), outA.Failure());
    b->Call(outB.Success(), outB.Failure());
    c->Call(outC.Success(), outC.Failure());
    RunUntilNetwork([&] { return server.CountOn("a") == 1; });

    if (GetParam().disposeActive) {
        a->Dispose();
        // Checked with no frame in between: the disposal itself hands the slot on.
        EXPECT_TRUE(b->IsCalling()) << "the next waiting call takes the freed slot";
        // The answer of "a" is still stalled here, so b and c get through without it.
        RunUntilNetwork([&] { return outC.Ended(); });
        EXPECT_FALSE(outA.Ended());
        EXPECT_EQ(outB.successes, 1);
    } else {
        b->Dispose();
        // Two calls were waiting, b and c; removing b leaves one.
        EXPECT_EQ(RESTService::sz_PendingServices->size(), 1u);
        // The slot still belongs to a, so c can start only after the stalled answer is let go.
        server.ReleaseStalled();
        RunUntilNetwork([&] { return outC.Ended(); });
        EXPECT_EQ(outA.successes, 1);
        EXPECT_FALSE(outB.Ended());
        EXPECT_EQ(server.CountOn("b"), 0u);
    }
    EXPECT_EQ(outC.successes, 1);
    EXPECT_EQ(RESTService::sz_ActiveQueuedService, nullptr);
    // Once drained, the pending list is empty but still there, unlike after the queue object is
    // destroyed.
    EXPECT_TRUE(RESTService::sz_PendingServices->empty());
    // With the active call disposed, this is the first release of its stalled answer.
    server.ReleaseStalled();
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueDisposalTest,
                         ::testing::Values(DisposeCase{"Active", true}, DisposeCase{"Waiting", false}),
                         [](const auto& info) { return info.param.name; });

// The point in a call's life at which it disposes its own service.
enum class DisposingStep { PreSend, Progress, Validate, PreDispatchSuccess };

struct SelfDisposeCase {
    std::string name;
    DisposingStep step;
};

void PrintTo(const SelfDisposeCase& c, std::ostream* os) {
    *os << c.name;
}

class SelfDisposalTest : public RESTQueueTest, public ::testing::WithParamInterface<SelfDisposeCase> {};

// The owner keeps no reference: the call holds itself, so a step that disposes it must not touch
// the service afterwards, and the call behind it still runs.
TEST_P(SelfDisposalTest, AStepThatDisposesItsOwnCallEndsItSilently) {
    const DisposingStep step = GetParam().step;
    // A stalled answer keeps the call in flight, so the progress handler gets to run before the
    // call can complete.
    if (step == DisposingStep::Progress) server.ScriptNext("a", Answer::Json("{}").Stall());
    // Behind a call ahead of it, so that the queue (not the owner's Call) starts it.
    auto ahead = Probe("c");
    ahead->Call();
    std::weak_ptr<ProbeService> weakA;
    Outcome outA, outB;
    int disposals = 0;
    {
        // This is the owner's only strong reference and it ends with the block; after that the
        // service lives on through its own call.
        auto a = Probe("a");
        weakA = a;
        // The hooks are stored in the service itself, so capturing the shared pointer would make a
        // cycle and weakA could never expire. The raw pointer is valid whenever a step runs,
        // because the call holds the service until then.
        ProbeService* raw = a.get();
        auto disposeA = [&disposals, raw] {
            ++disposals;
            raw->Dispose();
        };
        switch (step) {
            case DisposingStep::PreSend:
                a->onPreSend = [disposeA](ProbeService&) { disposeA(); };
                break;
            case DisposingStep::Validate:
                // The view it was handed is released by the disposal, yet still safe to read.
                a->validate = [disposeA](Tarsil::Net::RESTResponseData& data) {
                    disposeA();
                    EXPECT_FALSE(data.text().has_value());
                    // Even a passing verdict raises no success event once the service is disposed.
                    return true;
                };
                break;
            case DisposingStep::PreDispatchSuccess:
                a->onSuccessHook = [disposeA](ProbeService&, Tarsil::Net::RESTResponseData& data) {
                    disposeA();
                    EXPECT_FALSE(data.text().has_value());
                };
                break;
            case DisposingStep::Progress:
                break;
        }
        // The third argument is the progress handler. Both branches are wrapped in Handler because
        // the conditional operator needs one common type.
        a->Call(outA.Success(), outA.Failure(),
                step == DisposingStep::Progress
                    ? RESTService::Handler(
                          [disposeA](Engine::Object*, const RESTServiceEventArgs&) { disposeA(); })
                    : RESTService::Handler(outA.Progress()));
    }
    auto b = Probe("b");
    b->Call(outB.Success(), outB.Failure());
    RunUntilNetwork([&] { return outB.Ended(); });
    // Exactly one: the step is not run again after it has disposed the call.
    EXPECT_EQ(disposals, 1);
    // Neither the queue nor the ended call may keep a reference to the service.
    EXPECT_TRUE(weakA.expired());
    EXPECT_FALSE(outA.Ended());
    EXPECT_EQ(outB.successes, 1);
    // In the progress case the answer to "a" is still held back at this point.
    server.ReleaseStalled();
}

INSTANTIATE_TEST_SUITE_P(Steps, SelfDisposalTest,
                         ::testing::Values(SelfDisposeCase{"PreSendHook", DisposingStep::PreSend},
                                           SelfDisposeCase{"ProgressHandler", DisposingStep::Progress},
                                           SelfDisposeCase{"ValidateResponseData", DisposingStep::Validate},
                                           SelfDisposeCase{"PreDispatchSuccessHook",
                                                           DisposingStep::PreDispatchSuccess}),
                         [](const auto& info) { return info.param.name; });

// The slot could be handed on twice here, by the disposal and again by the normal end of the call.
// That would start c beside b, so c is checked while b is in flight, and three requests in total
// show that no call was sent twice.
TEST_F(RESTQueueTest, DisposingTheActiveCallInItsOwnHandlerStartsTheNextOnce) {
    auto a = Probe("a");
    auto b = Probe("b");
    auto c = Probe("c");
    a->Call([&](Engine::Object*, const RESTServiceEventArgs&) { a->Dispose(); });
    b->Call();
    c->Call();
    RunUntilNetwork([&] { return b->IsCalling(); });
    EXPECT_FALSE(c->IsCalling()) << "only one queued call runs at a time";
    RunUntilNetwork([&] { return c->IsDisposed(); });
    EXPECT_EQ(server.Received().size(), 3u);
}

// Losing the queue object ends the active and the waiting call alike, with no event for either.
// The next queued call then builds a new queue.
TEST_F(RESTQueueTest, DestroyingTheQueueObjectDisposesItsCallsSilently) {
    server.ScriptNext("a", Answer::Json("{}").Stall());
    auto a = Probe("a");
    auto b = Probe("b");
    Outcome outA, outB;
    a->Call(outA.Success(), outA.Failure());
    b->Call(outB.Success(), outB.Failure());
    auto queueObject = Engine::SceneObject::Find("[REST Queue]");
    ASSERT_NE(queueObject, nullptr);
    Engine::Runtime::Destroy(queueObject);
    Frames(1);
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_TRUE(b->IsDisposed());
    // The list is gone altogether, not just empty.
    EXPECT_FALSE(RESTService::sz_PendingServices.has_value());
    EXPECT_EQ(RESTService::sz_RESTQueueLifeCycle, nullptr);
    // The late answer to "a" is let through on purpose, to show that it raises nothing on a
    // disposed call.
    server.ReleaseStalled();
    Advance(1);
    EXPECT_FALSE(outA.Ended());
    EXPECT_FALSE(outB.Ended());

    auto c = Probe("c");
    Outcome outC;
    c->Call(outC.Success(), outC.Failure());
    EXPECT_NE(RESTService::sz_RESTQueueLifeCycle, nullptr) << "a new queue object";
    RunUntilNetwork([&] { return outC.Ended(); });
    EXPECT_EQ(outC.successes, 1);
}

}  // namespace
}  // namespace RestTests
