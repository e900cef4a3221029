#include <gtest/gtest.h>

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
    bool disposedDuringHook = true;
    void DisposeSelf() override {
        ++disposeSelfCalls;
        disposedDuringHook = IsDisposed();
        TAbstractDisposable::DisposeSelf();
    }
};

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
    EXPECT_TRUE(b->IsSceneObjectDestroyed());
    EXPECT_FALSE(o->IsDestroyed());  // at the end of the frame
    Frames(1);
    EXPECT_TRUE(o->IsDestroyed());
    EXPECT_EQ(b->disposeSelfCalls, 1);
    EXPECT_EQ(b->SceneObject(), nullptr);
}

TEST_F(DisposableTest, BehaviourWhoseObjectTheEngineDestroysDisposesOnce) {
    auto o = Engine::SceneObject::Create("b");
    auto b = o->AddComponent<Behaviour>();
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
    auto other = Engine::SceneObject::Create("other");
    auto c = other->AddComponent<Behaviour>();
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
