#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FrameRun.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

std::vector<std::string> g_Log;

void Note(const std::string& what) {
    g_Log.push_back(what + "@" + std::to_string(Time::frameCount()));
}

// Records every per-frame hook with the frame it ran in.
struct Recorder : Component {
    void OnBegin() override { Note("begin"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

enum class Hook { Begin, FixedStep, Frame, LateFrame };

// Runs an action once, in the given hook.
struct OnceIn : Component {
    Hook hook = Hook::Frame;
    std::function<void()> action;
    void Run(Hook h) {
        if (h != hook || !action) return;
        auto a = std::move(action);
        action = nullptr;
        a();
    }
    void OnBegin() override { Run(Hook::Begin); }
    void OnFixedStep() override { Run(Hook::FixedStep); }
    void OnFrame() override { Run(Hook::Frame); }
    void OnLateFrame() override { Run(Hook::LateFrame); }
};

// Hooks that reach the engine other than by a public override in the class added.
struct HooksFromBase : Component {
    void OnFrame() override { Note("base.frame"); }
};
struct InheritsHooks : HooksFromBase {};
struct PrivateHooks : Component {
private:
    void OnFixedStep() override { Note("private.fixed"); }
    void OnLateFrame() override { Note("private.late"); }
};

class FrameWalkTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Log.clear();
    }
};

}  // namespace

// The active state read through the hierarchy after each kind of change that can alter it: on the
// object, on an ancestor, by moving the object, by destruction.
TEST_F(FrameWalkTest, ActiveInHierarchyFollowsEveryChangeAboveAnObject) {
    struct Tree {
        std::shared_ptr<SceneObject> a, b, c, other;  // a > b > c, and a root of its own
    };
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
        bool a, b, c;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](Tree&) {}, true, true, true},
        {"root deactivated", [](Tree& t) { t.a->SetActive(false); }, false, false, false},
        {"root deactivated and activated again",
         [](Tree& t) {
             t.a->SetActive(false);
             t.a->SetActive(true);
         },
         true, true, true},
        {"middle deactivated", [](Tree& t) { t.b->SetActive(false); }, true, false, false},
        {"middle stays inactive when the root comes back",
         [](Tree& t) {
             t.b->SetActive(false);
             t.a->SetActive(false);
             t.a->SetActive(true);
         },
         true, false, false},
        {"leaf deactivated under an inactive root, then the root activated",
         [](Tree& t) {
             t.a->SetActive(false);
             t.c->SetActive(false);
             t.a->SetActive(true);
         },
         true, true, false},
        {"moved under an inactive root",
         [](Tree& t) {
             t.other->SetActive(false);
             t.b->transform()->SetParent(t.other->transform());
         },
         true, false, false},
        {"moved out from under an inactive root",
         [](Tree& t) {
             t.a->SetActive(false);
             t.c->transform()->SetParent(t.other->transform());
         },
         false, false, true},
        {"made a root while its old root is inactive",
         [](Tree& t) {
             t.a->SetActive(false);
             t.b->transform()->SetParent(nullptr);
         },
         false, true, true},
        {"new parent deactivated after the move, old root toggled",
         [](Tree& t) {
             t.c->transform()->SetParent(t.other->transform());
             t.other->SetActive(false);
             t.a->SetActive(false);
             t.a->SetActive(true);
         },
         true, true, false},
        {"refused move into its own subtree", [](Tree& t) { t.a->transform()->SetParent(t.c->transform()); },
         true, true, true},
        {"middle destroyed at once", [](Tree& t) { Runtime::DestroyImmediate(t.b); }, true, false, false},
        {"root destroyed at the end of the frame",
         [](Tree& t) {
             t.a->Destroy();
             Runtime::RunFrames(1);
         },
         false, false, false},
    };
    for (const Case& k : cases) {
        Tree t;
        t.a = SceneObject::Create("a");
        t.b = SceneObject::Create("b", t.a->transform());
        t.c = SceneObject::Create("c", t.b->transform());
        t.other = SceneObject::Create("other");
        auto probe = t.c->AddComponent<Recorder>();
        k.change(t);
        EXPECT_EQ(t.a->activeInHierarchy(), k.a) << k.name;
        EXPECT_EQ(t.b->activeInHierarchy(), k.b) << k.name;
        EXPECT_EQ(t.c->activeInHierarchy(), k.c) << k.name;
        EXPECT_EQ(probe->isActiveAndEnabled(), k.c) << k.name;
        if (!t.b->IsDestroyed()) {
            // A new child takes its parent's state.
            EXPECT_EQ(SceneObject::Create("fresh", t.b->transform())->activeInHierarchy(), k.b) << k.name;
        }
        // The frame walk sees the same state.
        g_Log.clear();
        Frames(1);
        EXPECT_EQ(!g_Log.empty(), k.c) << k.name;
        Runtime::Reset();
    }
}

// From the start of an object's destruction its components, and those of its children, read it
// as inactive.
TEST_F(FrameWalkTest, ObjectsReadInactiveWhileTheirDestructionRuns) {
    struct Look : Component {
        SceneObject* watched = nullptr;
        bool* seen = nullptr;
        void OnDestroyed() override { *seen = watched->activeInHierarchy(); }
    };
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child", parent->transform());
    bool parentSeen = true, childSeen = true, parentSeenFromChild = true;
    auto look = [](const std::shared_ptr<SceneObject>& on, SceneObject* watched, bool* seen) {
        auto l = on->AddComponent<Look>();
        l->watched = watched;
        l->seen = seen;
    };
    look(parent, parent.get(), &parentSeen);
    look(child, child.get(), &childSeen);
    look(child, parent.get(), &parentSeenFromChild);
    parent->Destroy();
    EXPECT_TRUE(child->activeInHierarchy());  // until the end of the frame
    Frames(1);
    EXPECT_FALSE(parentSeen);
    EXPECT_FALSE(childSeen);
    EXPECT_FALSE(parentSeenFromChild);
    EXPECT_FALSE(child->activeInHierarchy());
}

// A change of an ancestor's active state during a phase reaches the components whose turn in that
// phase has not come yet, and none that have had theirs.
TEST_F(FrameWalkTest, ActivationDuringAPhaseReachesOnlyComponentsStillToCome) {
    struct Case {
        const char* name;
        bool activate;
        bool recorderFirst;  // the recorder's turn comes before the switcher's
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"activated, recorder later", true, false, {"frame@2", "late@2"}},
        {"activated, recorder earlier", true, true, {"late@2"}},
        {"deactivated, recorder later", false, false, {}},
        {"deactivated, recorder earlier", false, true, {"frame@2"}},
    };
    for (const Case& k : cases) {
        Time::SetFixedDeltaTime(10);  // no fixed steps
        auto holder = SceneObject::Create("holder");
        auto target = SceneObject::Create("target", holder->transform());
        std::shared_ptr<OnceIn> switcher;
        if (!k.recorderFirst) switcher = SceneObject::Create("switcher")->AddComponent<OnceIn>();
        target->AddComponent<Recorder>();
        if (k.recorderFirst) switcher = SceneObject::Create("switcher")->AddComponent<OnceIn>();
        Frames(1);  // everything begins
        holder->SetActive(!k.activate);
        switcher->action = [holder, k] { holder->SetActive(k.activate); };
        g_Log.clear();
        Frames(1);
        EXPECT_EQ(g_Log, k.expected) << k.name;
        Runtime::Reset();
    }
}

// A component added during any phase begins in the next begin step, which follows the fixed steps
// of its frame; the phase that added it does not reach it.
TEST_F(FrameWalkTest, ComponentAddedDuringAPhaseJoinsFromTheNextBeginStep) {
    struct Case {
        const char* name;
        Hook addedIn;
        std::vector<std::string> expected;
    };
    // Two fixed steps a frame. The adder begins in frame 1, after frame 1's fixed steps.
    const std::vector<std::string> fromFrame2 = {"begin@2", "frame@2", "late@2", "fixed@3",
                                                 "fixed@3", "frame@3", "late@3"};
    const std::vector<Case> cases = {
        {"begin step of frame 1", Hook::Begin, fromFrame2},
        {"frame phase of frame 1", Hook::Frame, fromFrame2},
        {"late frame phase of frame 1", Hook::LateFrame, fromFrame2},
        {"first fixed step of frame 2", Hook::FixedStep, fromFrame2},
    };
    for (const Case& k : cases) {
        auto adder = SceneObject::Create("adder")->AddComponent<OnceIn>();
        auto object = adder->sceneObject();
        adder->hook = k.addedIn;
        adder->action = [object] { object->AddComponent<Recorder>(); };
        g_Log.clear();
        Frames(3, 0.04);
        EXPECT_EQ(g_Log, k.expected) << k.name;
        Runtime::Reset();
    }
}

TEST_F(FrameWalkTest, HooksOverriddenInABaseClassOrPrivatelyAreCalled) {
    auto o = SceneObject::Create("o");
    o->AddComponent<InheritsHooks>();
    o->AddComponent<PrivateHooks>();
    Frames(1, 0.02);
    Frames(1, 0.02);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"base.frame@1", "private.late@1", "private.fixed@2",
                                               "base.frame@2", "private.late@2"}));
}

// A component waiting to begin (inactive, or disabled) begins in the first begin step after it
// turns active and enabled, however many frames it waited and whichever change did it; turned so
// by a component beginning before it in the same step, it begins in that step.
TEST_F(FrameWalkTest, AWaitingComponentBeginsOnceAnyChangeMakesItActiveAndEnabled) {
    struct Tree {
        std::shared_ptr<SceneObject> parent, object, elsewhere;
        std::shared_ptr<Recorder> waiting;
    };
    struct Case {
        const char* name;
        std::function<void(Tree&)> hold;    // keeps it from beginning
        std::function<void(Tree&)> change;  // at frame 5, from outside the frame
        std::vector<std::string> expected;
    };
    const std::vector<std::string> from6 = {"begin@6", "frame@6", "late@6"};
    const std::vector<Case> cases = {
        {"its object activated", [](Tree& t) { t.object->SetActive(false); },
         [](Tree& t) { t.object->SetActive(true); }, from6},
        {"its parent activated", [](Tree& t) { t.parent->SetActive(false); },
         [](Tree& t) { t.parent->SetActive(true); }, from6},
        {"moved under an active parent",
         [](Tree& t) {
             t.parent->SetActive(false);
             t.elsewhere->SetActive(true);
         },
         [](Tree& t) { t.object->transform()->SetParent(t.elsewhere->transform()); }, from6},
        {"enabled", [](Tree& t) { t.waiting->SetEnabled(false); },
         [](Tree& t) { t.waiting->SetEnabled(true); }, from6},
        {"enabled while inactive, then activated",
         [](Tree& t) {
             t.waiting->SetEnabled(false);
             t.parent->SetActive(false);
         },
         [](Tree& t) {
             t.waiting->SetEnabled(true);
             Runtime::RunFrames(2);
             t.parent->SetActive(true);
         },
         {"begin@8", "frame@8", "late@8"}},
        {"activated and deactivated again",
         [](Tree& t) { t.object->SetActive(false); },
         [](Tree& t) {
             t.object->SetActive(true);
             t.object->SetActive(false);
         },
         {}},
    };
    for (const Case& k : cases) {
        Time::SetFixedDeltaTime(10);  // no fixed steps
        Tree t;
        t.parent = SceneObject::Create("parent");
        t.object = SceneObject::Create("object", t.parent->transform());
        t.elsewhere = SceneObject::Create("elsewhere");
        t.elsewhere->SetActive(false);
        t.waiting = t.object->AddComponent<Recorder>();
        k.hold(t);
        g_Log.clear();
        Frames(5);
        EXPECT_TRUE(g_Log.empty()) << k.name;
        k.change(t);
        Frames(3);
        if (k.expected.empty()) {
            EXPECT_TRUE(g_Log.empty()) << k.name;
        } else {
            ASSERT_GE(g_Log.size(), 3u) << k.name;
            EXPECT_EQ(std::vector<std::string>(g_Log.begin(), g_Log.begin() + 3), k.expected) << k.name;
        }
        Runtime::Reset();
    }
}

// A component activated by the OnBegin of another begins in the same begin step when it waits
// after that one, and in the next one when it waits before it (its turn in the step has passed).
TEST_F(FrameWalkTest, AComponentActivatedFromOnBeginBeginsByItsPlaceInTheStep) {
    for (const bool waitsFirst : {true, false}) {
        Time::SetFixedDeltaTime(10);
        auto holder = SceneObject::Create("holder");
        auto target = SceneObject::Create("target", holder->transform());
        auto other = SceneObject::Create("other");
        Frames(3);
        holder->SetActive(false);
        Frames(3);
        if (waitsFirst) target->AddComponent<Recorder>();
        auto starter = other->AddComponent<OnceIn>();
        starter->hook = Hook::Begin;
        starter->action = [holder] { holder->SetActive(true); };
        if (!waitsFirst) target->AddComponent<Recorder>();
        g_Log.clear();
        Frames(3);
        const std::vector<std::string> expected = waitsFirst ? std::vector<std::string>{"begin@8", "frame@8"}
                                                             : std::vector<std::string>{"begin@7", "frame@7"};
        ASSERT_GE(g_Log.size(), 2u) << waitsFirst;
        EXPECT_EQ(std::vector<std::string>(g_Log.begin(), g_Log.begin() + 2), expected) << waitsFirst;
        Runtime::Reset();
    }
}

namespace {

// Records its hooks under its name, and lets a test take it out of or put it back into the frame
// phases.
struct Named : Component {
    std::string name;
    void OnFixedStep() override { Note(name + ".fixed"); }
    void OnFrame() override { Note(name + ".frame"); }
    void OnLateFrame() override { Note(name + ".late"); }
    void Use(uint8_t hooks) { UseFrameHooks(hooks); }
    void Sleep(int64_t untilNs) { SleepUntil(untilNs); }
};

// Does what a case asks in one hook of one frame, then logs that it did, or throws.
struct Changing {
    Hook hook = Hook::Frame;
    uint64_t frame = 3;
    bool throws = false;
    std::function<void()> change;
    void Run(Hook h) {
        if (h != hook || Time::frameCount() != frame || !change) return;
        auto c = std::move(change);
        change = nullptr;
        c();
        Note("changed");
        if (throws) throw std::runtime_error("a hook failed");
    }
};
struct Changer : Component, Changing {
    void OnFixedStep() override { Run(Hook::FixedStep); }
    void OnFrame() override { Run(Hook::Frame); }
    void OnLateFrame() override { Run(Hook::LateFrame); }
};

// A Named whose class calls the runs of its components in each phase itself; one of them may do
// what a case asks, as the changer does.
struct RunNamed : Named {
    Changing changing;
    void OnFixedStep() override {
        Named::OnFixedStep();
        changing.Run(Hook::FixedStep);
    }
    void OnFrame() override {
        Named::OnFrame();
        changing.Run(Hook::Frame);
    }
    void OnLateFrame() override {
        Named::OnLateFrame();
        changing.Run(Hook::LateFrame);
    }
    using FrameRunsOf = RunNamed;
    static const FrameEntry* OnFixedStepRun(const FrameEntry* first, FrameRun& run) {
        return run.Each(first, [](Component& c) { static_cast<RunNamed&>(c).RunNamed::OnFixedStep(); });
    }
    static const FrameEntry* OnFrameRun(const FrameEntry* first, FrameRun& run) {
        return run.Each(first, [](Component& c) { static_cast<RunNamed&>(c).RunNamed::OnFrame(); });
    }
    static const FrameEntry* OnLateFrameRun(const FrameEntry* first, FrameRun& run) {
        return run.Each(first, [](Component& c) { static_cast<RunNamed&>(c).RunNamed::OnLateFrame(); });
    }
};

// How the components of a world are called: one by one, in runs of their class with the changer
// between two runs, or in one run that holds the changer.
enum class Calling { OneByOne, Runs, ChangerInRun };

// Objects a, b (under a holder) and c before the changer, d, e and f (under a second holder) after
// it, and many more after those; each holds a Named component of its name.
struct World {
    std::shared_ptr<SceneObject> holder, laterHolder;
    std::vector<std::shared_ptr<Named>> named;  // a, b, c, d, e, f, then the many
    std::shared_ptr<Component> changer;
    std::shared_ptr<Named> Get(const std::string& name) const {
        for (const auto& n : named)
            if (n->name == name) return n;
        return nullptr;
    }
};

}  // namespace

// The phase lists' walk calls what a pass over every component in its own state calls, in the
// same order, whatever a hook changes while the walk runs: components added, destroyed, enabled
// and disabled before or after it, objects activated and deactivated, components taken out of a
// phase or put back (enough of them to move the list), a hook that throws; whether the components
// are called one by one or by their class in runs, and whether the hook that changes them runs in
// such a run.
TEST_F(FrameWalkTest, TheListsWalkCallsWhatAWalkOverEveryComponentCalls) {
    struct Case {
        const char* name;
        Hook hook;
        std::function<void(World&)> before;  // from outside the frames, after frame 1
        std::function<void(World&)> change;  // from the changer's hook in frame 3
        bool throws = false;
    };
    const auto none = [](World&) {};
    const auto awayAll = [](World& w) {
        for (const auto& n : w.named)
            n->Use(0);
    };
    const std::vector<Case> cases = {
        {"disables components before and after it", Hook::Frame, none,
         [](World& w) {
             w.Get("b")->SetEnabled(false);
             w.Get("e")->SetEnabled(false);
         }},
        {"enables disabled components before and after it", Hook::LateFrame,
         [](World& w) {
             w.Get("b")->SetEnabled(false);
             w.Get("e")->SetEnabled(false);
         },
         [](World& w) {
             w.Get("b")->SetEnabled(true);
             w.Get("e")->SetEnabled(true);
         }},
        {"destroys components at the end of the frame and at once", Hook::Frame, none,
         [](World& w) {
             Runtime::Destroy(std::static_pointer_cast<Component>(w.Get("d")));
             Runtime::DestroyImmediate(w.Get("e")->sceneObject());
             Runtime::DestroyImmediate(w.Get("a")->sceneObject());
         }},
        {"deactivates the holders of components before and after it", Hook::FixedStep, none,
         [](World& w) {
             w.holder->SetActive(false);
             w.laterHolder->SetActive(false);
         }},
        {"activates the holders again", Hook::Frame,
         [](World& w) {
             w.holder->SetActive(false);
             w.laterHolder->SetActive(false);
         },
         [](World& w) {
             w.holder->SetActive(true);
             w.laterHolder->SetActive(true);
         }},
        {"adds components to new and existing objects", Hook::Frame, none,
         [](World& w) {
             auto n = w.Get("a")->sceneObject()->AddComponent<Named>();
             n->name = "added to a";
             auto m = SceneObject::Create("new")->AddComponent<Named>();
             m->name = "new";
             w.named.push_back(n);
             w.named.push_back(m);
         }},
        {"puts components out of the phases back, before and after it", Hook::Frame,
         [](World& w) {
             w.Get("a")->Use(0);
             w.Get("f")->Use(0);
         },
         [](World& w) {
             w.Get("a")->Use(FrameHook::All);
             w.Get("f")->Use(FrameHook::All);
         }},
        {"puts every component back, moving the lists", Hook::Frame, awayAll,
         [](World& w) {
             for (const auto& n : w.named)
                 n->Use(FrameHook::All);
         }},
        {"takes components out and puts some back in the same frame", Hook::LateFrame, none,
         [](World& w) {
             for (const auto& n : w.named)
                 n->Use(FrameHook::Frame);
             w.Get("b")->Use(FrameHook::All);
             w.Get("f")->Use(FrameHook::All);
         }},
        {"sends components to sleep and wakes one", Hook::Frame, none,
         [](World& w) {
             w.Get("b")->Sleep(INT64_MAX);
             w.Get("e")->Sleep(INT64_MAX);
             w.Get("f")->Sleep(INT64_MAX);
             w.Get("f")->Use(FrameHook::All);
         }},
        {"disables itself and the component after it", Hook::Frame, none,
         [](World& w) {
             w.changer->SetEnabled(false);
             w.Get("d")->SetEnabled(false);
         }},
        {"destroys its own object and the next at once", Hook::LateFrame, none,
         [](World& w) {
             Runtime::DestroyImmediate(w.changer->sceneObject());
             Runtime::DestroyImmediate(w.Get("d")->sceneObject());
         }},
        {"throws after disabling a later component", Hook::Frame, none,
         [](World& w) { w.Get("d")->SetEnabled(false); }, true},
        {"throws in the fixed step after putting components back", Hook::FixedStep, awayAll,
         [](World& w) {
             w.Get("a")->Use(FrameHook::All);
             w.Get("e")->Use(FrameHook::All);
         },
         true},
    };
    const auto run = [](const Case& k, Calling calling, bool reference, std::vector<std::string>& errors) {
        Runtime::Reset();
        if (reference) Runtime::UseReferenceWalk(true);
        Time::SetFixedDeltaTime(0.02f);
        World w;
        w.holder = SceneObject::Create("holder");
        w.laterHolder = SceneObject::Create("later holder");
        const auto add = [&w, calling](const std::string& name, const std::shared_ptr<SceneObject>& parent) {
            auto o = SceneObject::Create(name, parent ? parent->transform() : nullptr);
            std::shared_ptr<Named> n;
            if (calling == Calling::OneByOne)
                n = o->AddComponent<Named>();
            else
                n = o->AddComponent<RunNamed>();
            n->name = name;
            if (n->name != "changer") w.named.push_back(n);  // the cases change the others
            return n;
        };
        add("a", nullptr);
        add("b", w.holder);
        add("c", nullptr);
        Changing* changing = nullptr;
        if (calling == Calling::ChangerInRun) {
            auto changer = std::static_pointer_cast<RunNamed>(add("changer", nullptr));
            changing = &changer->changing;
            w.changer = changer;
        } else {
            auto changer = SceneObject::Create("changer")->AddComponent<Changer>();
            changing = changer.get();
            w.changer = changer;
        }
        changing->hook = k.hook;
        changing->throws = k.throws;
        changing->change = [&w, &k] { k.change(w); };
        add("d", nullptr);
        add("e", nullptr);
        add("f", w.laterHolder);
        for (int i = 0; i < 40; ++i)
            add("m" + std::to_string(i), nullptr);
        Frames(1, 0.03);
        k.before(w);
        Log::Clear();
        g_Log.clear();
        Frames(3, 0.03);
        for (const auto& line : Log::Lines())
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        return g_Log;
    };
    for (const Case& k : cases) {
        for (const Calling calling : {Calling::OneByOne, Calling::Runs, Calling::ChangerInRun}) {
            SCOPED_TRACE(std::string(k.name) + ", calling " + std::to_string(static_cast<int>(calling)));
            std::vector<std::string> listErrors, referenceErrors;
            const auto lists = run(k, calling, false, listErrors);
            const auto reference = run(k, calling, true, referenceErrors);
            EXPECT_EQ(lists, reference);
            EXPECT_EQ(listErrors, referenceErrors);
            // The change happened once, and whatever it threw was logged once.
            EXPECT_EQ(std::count(lists.begin(), lists.end(), "changed@3"), 1);
            EXPECT_EQ(listErrors.size(), k.throws ? 1u : 0u);
            Runtime::Reset();
        }
    }
}
