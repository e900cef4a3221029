/*
 * Drives the engine's runtime through frames of injected time and checks how objects, components,
 * scenes, clocks, random numbers and the log behave. Probe components write tagged lines to the
 * shared g_Log as their hooks run, and tests compare that list with the expected order. Creation
 * hooks and application events arrive inside the call that causes them, while begin and frame
 * hooks, Destroy and scene loads take effect when a frame runs. The tests built on RuntimeTest
 * start with an empty g_Log; the EngineReset and LogTest cases use no fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {
std::vector<std::string> g_Log;

// The tag is read when a hook runs, not when the component is added, so whatever is logged before
// a test sets it carries no name.
struct Probe : Component {
    std::string tag;
    void OnCreate() override { g_Log.push_back(tag + ".create"); }
    void OnBegin() override { g_Log.push_back(tag + ".begin"); }
    void OnFrame() override { g_Log.push_back(tag + ".frame"); }
    void OnLateFrame() override { g_Log.push_back(tag + ".late"); }
    void OnDestroyed() override { g_Log.push_back(tag + ".destroyed"); }
};

struct Thrower : Component {
    int frames = 0;
    void OnFrame() override {
        // Counted before the throw, so the count also shows that a component whose hook threw is
        // called again in the next frame.
        ++frames;
        throw std::runtime_error("boom");
    }
};

struct FixedCounter : Component {
    int steps = 0;
    void OnFixedStep() override { ++steps; }
};

class RuntimeTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so nothing that hooks may log during it reaches the test.
        g_Log.clear();
    }
};
}  // namespace

TEST_F(RuntimeTest, LifeCycleOrderAndDestructionAtEndOfFrame) {
    auto o = SceneObject::Create("o");
    auto p = o->AddComponent<Probe>();
    // OnCreate runs inside AddComponent, before the caller can set the tag, which is why the line
    // has no name in front of the dot.
    EXPECT_EQ(g_Log, (std::vector<std::string>{".create"}));
    p->tag = "p";
    g_Log.clear();
    Frames(1);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"p.begin", "p.frame", "p.late"}));
    g_Log.clear();
    o->Destroy();
    // Destroy only marks the object: it still gets its frame and late hooks in the coming frame,
    // and OnDestroyed follows after them.
    EXPECT_FALSE(o->IsDestroyed());
    Frames(1);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"p.frame", "p.late", "p.destroyed"}));
    EXPECT_TRUE(o->IsDestroyed());
    EXPECT_TRUE(p->IsDestroyed());
    EXPECT_FALSE(IsAlive(p));
    // The test's shared_ptr keeps the component's memory valid, but its link to the object is cut
    // on destruction, so code holding such a pointer must be ready for null.
    EXPECT_EQ(p->sceneObject(), nullptr);
}

TEST_F(RuntimeTest, InactiveObjectsDoNotTickAndBeginWhenActivated) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child", parent->transform());
    auto p = child->AddComponent<Probe>();
    p->tag = "c";
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // Switching the parent off leaves the child's own flag alone; only the state worked out
    // through the hierarchy changes.
    EXPECT_TRUE(child->activeSelf());
    // Drops the creation line, so that the list stays empty unless a hook runs while the parent is
    // inactive.
    g_Log.clear();
    Frames(2);
    EXPECT_TRUE(g_Log.empty());
    parent->SetActive(true);
    Frames(1);
    // Begin was held back during the inactive frames, not lost: it comes in the first active
    // frame, ahead of that frame's other hooks.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"c.begin", "c.frame", "c.late"}));
}

TEST_F(RuntimeTest, DestroyingParentDestroysChildren) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child", parent->transform());
    auto grandchild = SceneObject::Create("grandchild", child->transform());
    grandchild->AddComponent<Probe>()->tag = "g";
    parent->Destroy();
    Frames(1);
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_TRUE(grandchild->IsDestroyed());
    // The grandchild is two levels below the object destroyed, so its line shows that destruction
    // goes down the whole tree, not just to direct children.
    EXPECT_EQ(g_Log.back(), "g.destroyed");
    EXPECT_EQ(Runtime::ObjectCount(), 0u);
}

// Throws something that is not a std::exception, so there is no message to log and the handler's
// catch-all path is taken.
struct ThrowerOfAnInt : Component {
    void OnFrame() override { throw 7; }
};

// A hook that throws is logged, and every other component of the phase still gets its hook.
TEST_F(RuntimeTest, ExceptionInFrameCallbackIsLoggedAndContained) {
    auto o = SceneObject::Create("o");
    // One probe stands before the throwing components and one after them, so a phase cut short by
    // a throw would show as a missing frame line for the second.
    auto first = o->AddComponent<Probe>();
    first->tag = "first";
    auto t = o->AddComponent<Thrower>();
    o->AddComponent<ThrowerOfAnInt>();
    auto p = o->AddComponent<Probe>();
    p->tag = "p";
    Frames(2);
    // Two frames give a count of 2: throwing in the first frame does not take the component out of
    // the second.
    EXPECT_EQ(t->frames, 2);
    EXPECT_TRUE(Log::Contains("boom"));
    EXPECT_TRUE(Log::Contains("threw an unknown exception"));
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "first.frame"), 2);
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "p.frame"), 2);
}

struct CreateThrower : Component {
    void OnCreate() override { throw std::runtime_error("no good"); }
};
struct CreateThrowerOfAnInt : Component {
    void OnCreate() override { throw 7; }
};

// What a component's creation or a frame system throws is logged, named, and goes no further.
TEST_F(RuntimeTest, ExceptionsOfCreationAndOfSystemsAreLoggedWithWhatThrew) {
    auto o = SceneObject::Create("holder");
    o->AddComponent<CreateThrower>();
    o->AddComponent<CreateThrowerOfAnInt>();
    // A component stays attached even though its OnCreate threw. Two were added here, and the
    // third is one the object has from the start.
    EXPECT_EQ(o->GetComponents<Component>().size(), 3u);
    EXPECT_TRUE(Log::Contains("[Engine] OnCreate on 'holder' threw: no good"));
    EXPECT_TRUE(Log::Contains("[Engine] OnCreate on 'holder' threw an unknown exception"));

    // The id is kept to take the system out again after one frame; left in place, its lambda would
    // throw in later frames too.
    const int id = Runtime::AddSystem(FramePhase::WebRequests, [] { throw std::runtime_error("down"); });
    Frames(1);
    Runtime::RemoveSystem(id);
    EXPECT_TRUE(Log::Contains("[Engine] frame system threw: down"));
}

TEST_F(RuntimeTest, ClocksFollowInjectedDeltas) {
    Time::SetTimeScale(0.5f);
    Frames(30);
    // Thirty default frames make half a second, so a default frame lasts 1/60 s. Real time ignores
    // the scale, while scaled time advances by half of it: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5, 1e-6);
    EXPECT_NEAR(Time::time(), 0.25, 1e-6);
    EXPECT_EQ(Time::frameCount(), 30u);
    Advance(1.0);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.5, 1e-6);
    int frames = 0;
    // The condition turns true at its fourth evaluation, well within the one second allowed. The
    // call after it can never succeed, so it shows that running out of time returns false.
    EXPECT_TRUE(Runtime::RunUntil([&] { return ++frames > 3; }, 1.0));
    EXPECT_FALSE(Runtime::RunUntil([] { return false; }, 0.1));
}

TEST_F(RuntimeTest, FixedStepsFollowScaledTime) {
    auto f = SceneObject::Create("f")->AddComponent<FixedCounter>();
    Frames(1, 0.0);  // begin
    Frames(1, 0.1);
    // A delta of 0.1 s yields 5 steps, so a fixed step is 0.02 s of scaled time.
    EXPECT_EQ(f->steps, 5);
    Frames(1, 10.0);  // a stall catches up a bounded amount
    // Ten seconds would be 500 steps of 0.02 s. The bound of 17 more steps keeps one long frame
    // from being followed by a flood of fixed steps.
    EXPECT_LE(f->steps, 5 + 17);
}

TEST_F(RuntimeTest, TransformHierarchyAndWorldPlacement) {
    auto a = SceneObject::Create("a");
    auto b = SceneObject::Create("b");
    a->transform()->SetLocalPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 2});
    a->transform()->SetLocalEulerAngles({0, 0, 90});
    b->transform()->SetPosition({10, 2, 0});
    // With true, the world placement is kept and the local one recomputed. The offset from a is
    // (0, 2, 0); undoing the 90 degree turn gives (2, 0, 0), and dividing by the scale of 2 gives
    // (1, 0, 0).
    ASSERT_TRUE(b->transform()->SetParent(a->transform(), true));
    auto pos = b->transform()->position();
    EXPECT_NEAR(pos.x, 10, 1e-4);
    EXPECT_NEAR(pos.y, 2, 1e-4);
    auto local = b->transform()->localPosition();
    EXPECT_NEAR(local.x, 1, 1e-4);  // 90 degrees about z, scale 2
    EXPECT_NEAR(local.y, 0, 1e-4);
    // The world scale stays 1 under a parent scaled by 2, so the local scale must have become 0.5.
    EXPECT_NEAR(b->transform()->lossyScale().x, 1, 1e-5);

    auto c = SceneObject::Create("c");
    c->transform()->SetLocalPosition({1, 1, 0});
    // With false, the local values are kept as they are, and the world placement changes to fit
    // the new parent.
    c->transform()->SetParent(b->transform(), false);
    EXPECT_EQ(c->transform()->localPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(a->transform()->Find("b/c"), c->transform());
    // Here c lies below a by way of b, so the move would close a loop. It is refused with false.
    EXPECT_FALSE(a->transform()->SetParent(c->transform()));  // no cycles

    auto d = SceneObject::Create("d", a->transform());
    // Index 1, because b already sits at index 0 under a; putting d first pushes b back by one.
    EXPECT_EQ(d->transform()->GetSiblingIndex(), 1u);
    d->transform()->SetAsFirstSibling();
    EXPECT_EQ(a->transform()->GetChild(0), d->transform());
}

// Children keep their order through removals from the front, the back and the middle, and through
// moves, however the list makes room; a plain list of names is the model.
TEST_F(RuntimeTest, ChildrenKeepTheirOrderThroughRemovalsAndMoves) {
    auto parent = SceneObject::Create("parent");
    auto other = SceneObject::Create("other");
    std::vector<std::shared_ptr<SceneObject>> children;
    std::vector<std::string> model;
    auto add = [&](const std::string& name) {
        children.push_back(SceneObject::Create(name, parent->transform()));
        model.push_back(name);
    };
    // The name must belong to a child added earlier: a name that is not found would dereference
    // the end iterator. Children moved away stay in the list, so names must not be reused.
    auto child = [&](const std::string& name) {
        return *std::find_if(children.begin(), children.end(),
                             [&](const auto& c) { return c->name() == name; });
    };
    // Moves the child to another parent instead of destroying it, so it leaves the list at once
    // with no frame in between. The name is looked up before the model drops it, since the index
    // refers to the model as it still stands.
    auto remove = [&](size_t index) {
        child(model[index])->transform()->SetParent(other->transform());
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
    };
    auto expectModel = [&](const std::string& step) {
        // A failed ASSERT returns from this lambda only. It keeps the loop from asking for
        // children past the end, but the test itself goes on.
        ASSERT_EQ(parent->transform()->childCount(), model.size()) << step;
        for (size_t i = 0; i < model.size(); ++i) {
            EXPECT_EQ(parent->transform()->GetChild(i)->sceneObject()->name(), model[i])
                << step << " at " << i;
            // The child's own idea of its index is checked as well as the parent's list, since the
            // two must agree after each shift.
            EXPECT_EQ(child(model[i])->transform()->GetSiblingIndex(), i) << step;
        }
    };
    for (int i = 0; i < 60; ++i)
        add("c" + std::to_string(i));
    // Leaves 35 children, c25 to c59, all shifted towards the front.
    for (int i = 0; i < 25; ++i)
        remove(0);
    expectModel("oldest first");
    remove(model.size() - 1);
    remove(3);
    // With 33 names left this is index 33 / 2 + 2 = 18, a little behind the middle, so fewer
    // children lie behind the gap than before it.
    remove(model.size() / 2 + 2);
    expectModel("back and middle");
    add("late");
    child("late")->transform()->SetAsFirstSibling();
    model.insert(model.begin(), model.back());
    model.pop_back();
    // At this point index 5 holds c30, since late is in front and c28 is gone. It moves to index
    // 1, and the four between shift back by one.
    child(model[5])->transform()->SetSiblingIndex(1);
    model.insert(model.begin() + 1, model[5]);
    // The copy inserted at index 1 pushed the original from 5 to 6, so 6 is the one to erase.
    model.erase(model.begin() + 6);
    expectModel("moves");
    // Takes the second child while more than four are left, then the first, so the list is emptied
    // from both positions.
    while (!model.empty())
        remove(model.size() > 4 ? 1 : 0);
    expectModel("emptied");
    // A list that has been emptied must still take new children and find them by name.
    add("again");
    expectModel("refilled");
    EXPECT_EQ(parent->transform()->Find("again"), child("again")->transform());
}

TEST_F(RuntimeTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{0, 0, 90}, Vector3{30, 45, 60}, Vector3{10, 200, 350}}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        Quaternion q1 = Quaternion::Euler(e), q2 = Quaternion::Euler(back);
        // Compares the rotations, not the angles: different sets of Euler angles can describe the
        // same rotation, so the angles read back need not equal those put in.
        EXPECT_LT(Quaternion::Angle(q1, q2), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(RuntimeTest, ComponentLookups) {
    auto root = SceneObject::Create("root");
    auto hidden = SceneObject::Create("hidden", root->transform());
    hidden->SetActive(false);
    auto probe = hidden->AddComponent<Probe>();
    // Searches downwards skip inactive objects unless true is passed; the hidden object is then
    // found.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), probe);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 1u);
    // The search upwards starts at the object itself and finds the probe there although the object
    // is inactive.
    EXPECT_EQ(hidden->GetComponentInParent<Probe>(), probe);
    EXPECT_EQ(SceneObject::Find("root"), root);
}

TEST_F(RuntimeTest, SingleSceneLoadKeepsOnlyKeptObjects) {
    SceneManager::Register("Next", [] { SceneObject::Create("built"); });
    auto kept = SceneObject::Create("kept");
    kept->KeepAcrossSceneLoads();
    auto child = SceneObject::Create("keptChild", kept->transform());
    auto dropped = SceneObject::Create("dropped");
    auto op = SceneManager::LoadSceneAsync("Next");
    ASSERT_TRUE(op);
    bool completed = false;
    // Attached before the frame that performs the load; the load does not finish inside the call
    // that starts it.
    op->completed.Add([&] { completed = true; });
    EXPECT_FALSE(op->isDone());
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(dropped->IsDestroyed());
    EXPECT_FALSE(kept->IsDestroyed());
    // Only the parent was marked to be kept: its children stay with it.
    EXPECT_FALSE(child->IsDestroyed());
    EXPECT_NE(SceneObject::Find("built"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "Next");
    // A name that was not registered gives null instead of an operation, so callers must check
    // before they use it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
}

TEST_F(RuntimeTest, ResetDestroysEverythingAndRunsHooks) {
    static int resets = 0;
    static bool registered = false;
    // The statics outlive a single run of the test. If it is repeated in one process, a second
    // hook would add 2 per reset and break the check below.
    if (!registered) {
        Runtime::AddResetHook([] { ++resets; });
        registered = true;
    }
    // Other resets in the process raise the counter too, so only the difference is compared.
    int before = resets;
    auto o = SceneObject::Create("o");
    o->KeepAcrossSceneLoads();
    Frames(3);
    Runtime::Reset();
    // Being kept across scene loads does not protect an object from a reset.
    EXPECT_TRUE(o->IsDestroyed());
    EXPECT_EQ(Time::frameCount(), 0u);
    EXPECT_EQ(resets, before + 1);
}

namespace {
// Destroys and creates objects in the middle of the frame phase, while the engine is going through
// its components. The victim is let go after the first frame, so it is destroyed once, whereas a
// new late object appears in each frame.
struct Killer : Component {
    std::shared_ptr<SceneObject> victim;
    void OnFrame() override {
        g_Log.push_back("killer.frame");
        if (victim) Runtime::DestroyImmediate(victim);
        victim.reset();
        SceneObject::Create("late")->AddComponent<Probe>()->tag = "late";
    }
};
}  // namespace

TEST_F(RuntimeTest, DestroyingAndCreatingDuringAFrameSkipsNoOtherComponent) {
    // Creation order matters: the killer comes first and so runs before the victim, and the object
    // named after follows the victim, where a removal could make the pass skip it.
    auto killer = SceneObject::Create("k")->AddComponent<Killer>();
    auto victim = SceneObject::Create("v");
    victim->AddComponent<Probe>()->tag = "v";
    SceneObject::Create("after")->AddComponent<Probe>()->tag = "after";
    killer->victim = victim;
    Frames(1);
    // The victim is gone before its turn; the one after it still ticks; the new one waits a frame.
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "v.frame"), 0);
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "after.frame"), 1);
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "late.frame"), 0);
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "v.destroyed"), 1);
    EXPECT_TRUE(victim->IsDestroyed());
}

namespace {
struct AppProbe : Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};
}  // namespace

TEST_F(RuntimeTest, HostRaisedApplicationEventsReachActiveComponentsOnly) {
    auto active = SceneObject::Create("a")->AddComponent<AppProbe>();
    auto hidden = SceneObject::Create("h");
    auto inactive = hidden->AddComponent<AppProbe>();
    hidden->SetActive(false);
    Runtime::SetApplicationFocus(false);
    Runtime::SetApplicationPaused(true);
    Runtime::SetApplicationPaused(false);
    Runtime::SetApplicationFocus(true);
    Runtime::Quit();
    Runtime::Quit();  // once only
    // No frame has run, so the events are delivered within the calls themselves, even to a
    // component that has not begun yet.
    EXPECT_EQ(active->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    EXPECT_TRUE(inactive->seen.empty());
    EXPECT_TRUE(Runtime::isQuitting());
}

TEST_F(RuntimeTest, SeededRandomRepeatsAndStaysInRange) {
    auto draw = [] {
        std::vector<int32_t> v;
        for (int i = 0; i < 50; ++i)
            v.push_back(Random::Range(3, 9));
        return v;
    };
    Random::Seed(7);
    auto first = draw();
    Random::Seed(7);
    // The same seed gives the same 50 draws, so a sequence can be replayed.
    EXPECT_EQ(draw(), first);
    for (int32_t x : first) {
        EXPECT_GE(x, 3);
        // For integers the upper bound is excluded: 3 to 9 gives 3 up to 8. For floats the check
        // further down admits both ends.
        EXPECT_LT(x, 9);
    }
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
}

TEST_F(RuntimeTest, AdditiveSceneLoadKeepsWhatIsThereAndTheActiveScene) {
    SceneManager::Register("Extra", [] { SceneObject::Create("extra"); });
    auto existing = SceneObject::Create("existing");
    const int activeBefore = SceneManager::activeSceneHandle();
    auto op = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    // Nothing is built inside the call: progress stays at 0 until a frame runs.
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(existing->IsDestroyed());
    auto extra = SceneObject::Find("extra");
    ASSERT_TRUE(extra);
    // The new object belongs to a scene of its own, while the active scene stays the one from
    // before.
    EXPECT_NE(extra->sceneHandle(), activeBefore);
    EXPECT_EQ(SceneManager::activeSceneHandle(), activeBefore);
}

namespace {
int s_Counter = 7;
float s_Timeout = 20.0f;
std::string s_Name;
int s_HookRuns = 0;
// Declared after the variables it refers to: statics of one source file are initialised in order,
// so they hold their starting values when this is built.
const Engine::RestoredOnReset s_Restored{s_Counter, s_Timeout, s_Name};
const Engine::OnEngineReset s_Hook{[] { ++s_HookRuns; }};
}  // namespace

TEST(EngineReset, StaticsGoBackToTheirStartingValuesAndHooksRunOncePerReset) {
    s_Counter = 99;
    s_Timeout = 1.5f;
    s_Name = "changed";
    const int runs = s_HookRuns;
    Engine::Runtime::Reset();
    EXPECT_EQ(s_Counter, 7);
    EXPECT_EQ(s_Timeout, 20.0f);
    EXPECT_EQ(s_Name, "");
    EXPECT_EQ(s_HookRuns, runs + 1);
}

namespace {
std::vector<int> g_Released;

// Records its id in the destructor, so the list shows when memory is really given up, not merely
// when the object was marked destroyed.
struct Numbered : Component {
    int id = 0;
    int pauses = 0;
    ~Numbered() override { g_Released.push_back(id); }
    void OnApplicationPause(bool) override { ++pauses; }
};
}  // namespace

// The engine's lists give up what was destroyed at the end of its frame, in creation order, however
// many go at once and however often; what stays is found, counted and reached once each, in order.
TEST_F(RuntimeTest, DestroyedObjectsAreReleasedAtTheEndOfTheirFrameInCreationOrder) {
    g_Released.clear();
    // Weak pointers, because a strong one held by the test would keep the object alive and the
    // destructor would not run at the end of the frame.
    std::vector<std::weak_ptr<SceneObject>> objects;
    std::vector<std::weak_ptr<Numbered>> components;
    auto create = [&] {
        auto o = SceneObject::Create("o" + std::to_string(objects.size()));
        auto c = o->AddComponent<Numbered>();
        c->id = static_cast<int>(objects.size());
        objects.push_back(o);
        components.push_back(c);
    };
    for (int i = 0; i < 40; ++i)
        create();
    struct Step {
        std::vector<int> destroy;  // in the order destroyed
        int created;               // objects made after the destructions, in the same frame
    };
    // A few, then enough to have the lists swept, then some of those made after the sweep.
    const Step steps[] = {{{3, 1, 7}, 0},
                          {{39, 0, 20, 21, 22, 23, 24, 25, 26, 27, 28, 2}, 5},
                          {{44, 4, 41, 30}, 1},
                          {{5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 29, 31, 32, 33}, 0}};
    std::vector<bool> gone(objects.size(), false);
    for (const Step& step : steps) {
        g_Released.clear();
        for (int id : step.destroy)
            objects[id].lock()->Destroy();
        for (int i = 0; i < step.created; ++i)
            create();
        // Objects made in this step must have an entry before the checks below index by id.
        gone.resize(objects.size(), false);
        Frames(1);

        std::vector<int> expected = step.destroy;
        // Destruction order is mixed on purpose. Destroying 3, 1, 7 must release 1, 3, 7, which is
        // creation order because ids are handed out in that order.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(g_Released, expected);
        for (int id : step.destroy)
            gone[id] = true;
        std::vector<std::string> names;
        for (size_t id = 0; id < objects.size(); ++id) {
            EXPECT_EQ(objects[id].expired(), gone[id]) << id;
            EXPECT_EQ(components[id].expired(), gone[id]) << id;
            if (!gone[id]) names.push_back("o" + std::to_string(id));
        }
        std::vector<std::string> roots;
        for (const auto& o : Runtime::RootObjects())
            roots.push_back(o->name());
        // None of the objects has a parent, so the roots must be exactly the survivors in creation
        // order.
        EXPECT_EQ(roots, names);
        EXPECT_EQ(Runtime::ObjectCount(), names.size());
        Runtime::SetApplicationPaused(true);
        for (size_t id = 0; id < components.size(); ++id) {
            if (auto c = components[id].lock()) {
                // A survivor missing from the engine's list would count 0, and one listed twice
                // would count 2.
                EXPECT_EQ(c->pauses, 1) << id;
            }
        }
        for (auto& weak : components)
            if (auto c = weak.lock()) c->pauses = 0;
    }
    // Made and destroyed before it began: released with the others at the end of the frame.
    g_Released.clear();
    create();
    objects.back().lock()->Destroy();
    objects[34].lock()->Destroy();
    Frames(1);
    // The survivor 34 was created long before the new object, whose id is 46, so it is released
    // first although it was destroyed second.
    EXPECT_EQ(g_Released, (std::vector<int>{34, static_cast<int>(objects.size()) - 1}));
    EXPECT_TRUE(objects.back().expired());
    EXPECT_TRUE(components.back().expired());
}

// Every line is kept and reaches every sink there is when it is written; a sink may remove sinks
// (itself included) while it is called, which counts from the next line on.
TEST(LogTest, LinesAreKeptAndReachTheSinksOfTheirTime) {
    Log::Clear();
    Log::Info("before any sink");
    std::vector<std::string> first, second;
    int secondId = 0;
    // Captures secondId by reference, because the second sink gets its id only after this one is
    // added. It is read at the first error line.
    const int firstId = Log::AddSink([&](const LogLine& line) {
        first.push_back(line.text);
        if (line.level == LogLevel::Error) Log::RemoveSink(secondId);
    });
    secondId = Log::AddSink([&](const LogLine& line) { second.push_back(line.text); });
    Log::Info("one");
    Log::Error("two");
    Log::Warning("three");
    Log::RemoveSink(firstId);
    Log::Info("four");
    EXPECT_EQ(first, (std::vector<std::string>{"one", "two", "three"}));
    // The second sink still receives the line during which it was removed, and misses the next
    // one.
    EXPECT_EQ(second, (std::vector<std::string>{"one", "two"}));
    std::vector<std::string> kept;
    for (const auto& line : Log::Lines())
        kept.push_back(line.text);
    EXPECT_EQ(kept, (std::vector<std::string>{"before any sink", "one", "two", "three", "four"}));
    EXPECT_EQ(Log::Lines()[2].level, LogLevel::Error);
    Log::Clear();
}

// A run left open keeps logging: the kept lines stop at 10,000 and at 512 KiB of text, the oldest
// going first; a line longer than the whole bound is still kept until the next one comes.
TEST(LogTest, KeptLinesAreBoundedByCountAndByTextTheNewestGoingLast) {
    struct Case {
        const char* name;
        size_t length;
        int lines;
        size_t kept;
    };
    // 10,000 lines of 10 bytes are far below 512 KiB, so the count is the limit there; 1024 lines
    // of 512 bytes are exactly 512 KiB, so there it is the text. The 1 MiB case must stay last,
    // since the checks after the loop look at the line it leaves behind.
    const Case cases[] = {
        {"short lines", 10, 20000, 10000},
        // Lines of outside text are cut to a few hundred bytes before they are kept: these stay whole.
        {"lines of 512 bytes", 512, 2000, 1024},
        {"one line of 1 MiB", 1024 * 1024, 1, 1},
    };
    for (const auto& c : cases) {
        Log::Clear();
        for (int i = 0; i < c.lines; ++i) {
            std::string text = std::to_string(i) + " ";
            text.resize(c.length, 'x');
            Log::Info(text);
        }
        const auto lines = Log::Lines();
        ASSERT_EQ(lines.size(), c.kept) << c.name;
        EXPECT_EQ(lines.back().text.rfind(std::to_string(c.lines - 1) + " ", 0), 0u) << c.name;
        // Finding the number at position 0 means the line starts with it, and the space ends the
        // number. Of 2000 lines with 1024 kept, the oldest left is number 976.
        EXPECT_EQ(lines.front().text.rfind(std::to_string(c.lines - static_cast<int>(c.kept)) + " ", 0), 0u)
            << c.name;
    }
    // The line of 1 MiB was cut as it was logged, so it leaves room for the next.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_LT(Log::Lines().front().text.size(), 1024u);
    Log::Info("after");
    EXPECT_EQ(Log::Lines().size(), 2u);
    Log::Clear();
}
