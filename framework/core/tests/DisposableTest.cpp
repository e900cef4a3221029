/*
 * Checks how objects end: DisposeSelf runs once however often Dispose is called, IsDisposed turns
 * true only after it, and listeners owned by a disposed object fall silent. Behaviours can end
 * from two sides, by their own Dispose or by the destruction of their scene object, and both must
 * lead to a single DisposeSelf. Frames(1) lets the engine carry out destruction that waits for the
 * end of the frame. The last tests cover what the engine reset releases and how an ownership cycle
 * is reported.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/KeepAlive.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/core/TBehaviour.h"

using namespace Tarsil::Core;

namespace {
struct Plain : TAbstractDisposable {
    int disposeSelfCalls = 0;
    // Starts as true so that a hook that never ran fails the EXPECT_FALSE in the tests.
    bool disposedDuringHook = true;
    void DisposeSelf() override {
        ++disposeSelfCalls;
        disposedDuringHook = IsDisposed();
        TAbstractDisposable::DisposeSelf();
    }
};

// The same probes on TBehaviour, whose own DisposeSelf also brings about the destruction of the
// scene object.
struct Behaviour : TBehaviour {
    int disposeSelfCalls = 0;
    bool disposedDuringHook = true;
    void DisposeSelf() override {
        ++disposeSelfCalls;
        disposedDuringHook = IsDisposed();
        TBehaviour::DisposeSelf();
    }
};

class DisposableTest : public Engine::Testing::EngineTest {};
}  // namespace

TEST_F(DisposableTest, DisposeRunsDisposeSelfOnceAndFlagTurnsTrueAfterIt) {
    auto p = Make<Plain>();
    p->Dispose();
    p->Dispose();
    EXPECT_EQ(p->disposeSelfCalls, 1);
    EXPECT_FALSE(p->disposedDuringHook);
    EXPECT_TRUE(p->IsDisposed());
}

TEST_F(DisposableTest, BehaviourDisposedByOwnerDestroysSceneObjectOnce) {
    auto o = Engine::SceneObject::Create("b");
    auto b = o->AddComponent<Behaviour>();
    EXPECT_EQ(b->SceneObject(), o);
    EXPECT_EQ(b->transform(), o->transform());
    b->Dispose();
    EXPECT_EQ(b->disposeSelfCalls, 1);
    EXPECT_FALSE(b->disposedDuringHook);
    // The behaviour reports the destruction as soon as it is requested, while the object itself
    // stays undestroyed until the frame ends.
    EXPECT_TRUE(b->IsSceneObjectDestroyed());
    EXPECT_FALSE(o->IsDestroyed());  // at the end of the frame
    Frames(1);
    EXPECT_TRUE(o->IsDestroyed());
    // The object's destruction reaches a behaviour that is already disposed, and this must not run
    // the hook again.
    EXPECT_EQ(b->disposeSelfCalls, 1);
    EXPECT_EQ(b->SceneObject(), nullptr);
}

TEST_F(DisposableTest, BehaviourWhoseObjectTheEngineDestroysDisposesOnce) {
    auto o = Engine::SceneObject::Create("b");
    auto b = o->AddComponent<Behaviour>();
    // The opposite direction: the object goes first and takes its behaviour with it.
    o->Destroy();
    Frames(1);
    EXPECT_TRUE(b->IsDisposed());
    EXPECT_TRUE(b->IsSceneObjectDestroyed());
    EXPECT_EQ(b->disposeSelfCalls, 1);
    EXPECT_FALSE(b->disposedDuringHook);
    b->Dispose();
    EXPECT_EQ(b->disposeSelfCalls, 1);
}

TEST_F(DisposableTest, BehaviourDisposedAfterItsObjectIsGoneRequestsNoDestruction) {
    auto o = Engine::SceneObject::Create("b");
    auto b = o->AddComponent<Behaviour>();
    // A bystander with its own behaviour, to show that the late Dispose below destroys no other
    // object.
    auto other = Engine::SceneObject::Create("other");
    auto c = other->AddComponent<Behaviour>();
    // Takes effect within the call, so the count is checked before a frame has run.
    Engine::Runtime::DestroyImmediate(o);
    EXPECT_EQ(b->disposeSelfCalls, 1);
    b->Dispose();
    Frames(1);
    EXPECT_EQ(b->disposeSelfCalls, 1);
    EXPECT_FALSE(other->IsDestroyed());
}

TEST(DispatchTest, WithoutListenersDoesNothingAndWithListenersPassesSenderAndArgs) {
    Engine::Event<> plain;
    Dispatch(plain, nullptr);  // no listener, no error
    Engine::Event<int> typed;
    Engine::Object* seen = nullptr;
    int value = 0;
    typed.Add([&](Engine::Object* s, const int& v) {
        seen = s;
        value = v;
    });
    auto sender = Make<Plain>();
    Dispatch(typed, sender.get(), 7);
    EXPECT_EQ(seen, sender.get());
    EXPECT_EQ(value, 7);
}

namespace {
// Raises an event from its DisposeSelf, as objects that announce their end do.
struct Announcer : TAbstractDisposable {
    Engine::Event<> OnDisposing;
    int disposeSelfCalls = 0;
    void DisposeSelf() override {
        ++disposeSelfCalls;
        // Raised twice so that a listener calling Dispose re-enters the same disposal two times.
        OnDisposing.Invoke(this);
        OnDisposing.Invoke(this);
        TAbstractDisposable::DisposeSelf();
    }
};

struct Counter : TAbstractDisposable {
    int heard = 0;
    void Hear() { ++heard; }
};
}  // namespace

TEST_F(DisposableTest, DisposingAgainWhileDisposingRunsDisposeSelfOnce) {
    auto a = Make<Announcer>();
    // Starts as true, so the test also fails if the listener never runs.
    bool disposedSeenFromListener = true;
    auto watcher = Make<Counter>();
    // Captures a raw pointer because the closure is stored in the announcer's own event: a shared
    // pointer would make the object own itself.
    a->OnDisposing.Add(watcher, [&, raw = a.get()] {
        disposedSeenFromListener = raw->IsDisposed();
        raw->Dispose();
    });
    a->Dispose();
    EXPECT_EQ(a->disposeSelfCalls, 1);
    EXPECT_FALSE(disposedSeenFromListener);  // still false until DisposeSelf returns
    EXPECT_TRUE(a->IsDisposed());
}

TEST_F(DisposableTest, ADisposedObjectsListenersNoLongerRun) {
    Engine::Event<> e;
    auto member = Make<Counter>();
    auto bound = Make<Counter>();
    e.Add(member, &Counter::Hear);
    e.Add(bound, [b = bound.get()] { b->Hear(); });
    // Ties a plain callable to an owner, for calls made outside an event. It does nothing once the
    // owner is disposed.
    auto delayed = Engine::Bound(bound, [b = bound.get()] { b->Hear(); });
    e.Invoke(nullptr);
    delayed();
    member->Dispose();
    bound->Dispose();
    e.Invoke(nullptr);
    delayed();
    EXPECT_EQ(member->heard, 1);
    // One call through the event and one through the delayed callable, both before the disposal.
    EXPECT_EQ(bound->heard, 2);
}

TEST_F(DisposableTest, ABehaviourDestroyedByTheEngineNoLongerListens) {
    Engine::Event<> e;
    auto object = Engine::SceneObject::Create("listener");
    auto b = object->AddComponent<Behaviour>();
    int heard = 0;
    e.Add(b, [&] { ++heard; });
    Engine::Runtime::Destroy(object);
    // Still heard, since Destroy has only been requested. This is the single call counted at the
    // end.
    e.Invoke(nullptr);  // destruction waits for the end of the frame
    Frames(1);
    e.Invoke(nullptr);
    EXPECT_EQ(heard, 1);
}

TEST_F(DisposableTest, WhatRunsAtTheResetIsDisposedAndLetGo) {
    std::weak_ptr<Engine::Object> weak;
    {
        auto running = Make<Counter>();
        HoldWhileRunning(running);
        weak = running;
    }
    // Shows that the hold alone keeps the object alive after its last local pointer is gone.
    // Without this check the test would pass even if nothing had been held.
    ASSERT_FALSE(weak.expired());
    Engine::Runtime::Reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(Engine::KeepAlive::Count(), 0u);
}

TEST_F(DisposableTest, ACycleOfOwnersIsReportedByClassName) {
    // The struct's name matters: it is the text expected in the report.
    struct Node : TAbstractDisposable {
        std::shared_ptr<Node> next;
    };
    // Taken before the nodes are made, so that the report covers only objects created from here
    // on.
    const uint64_t serial = Engine::LiveObjects::Serial();
    auto a = Make<Node>();
    a->next = Make<Node>();
    // Each node now owns the other, so resetting the local pointer leaves both alive.
    a->next->next = a;
    std::weak_ptr<Node> weak = a;
    a.reset();
    if (Engine::LiveObjects::Tracking()) {
        // The report is itself a test failure. The macro expects it, checks that its text contains
        // the count for both nodes, and keeps it from failing this test.
        EXPECT_NONFATAL_FAILURE(Engine::Testing::ReportObjectsAliveSince(serial), "Node x2");
    }
    auto back = weak.lock();
    back->next->next.reset();  // let the test itself leave nothing behind
}
