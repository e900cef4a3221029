#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

class SceneObject;
class Transform;
class Component;

// The per-frame hooks as bits of a mask.
namespace FrameHook {
constexpr uint8_t FixedStep = 1;
constexpr uint8_t Frame = 2;
constexpr uint8_t LateFrame = 4;
constexpr uint8_t All = FixedStep | Frame | LateFrame;

// The per-frame hooks that a component class overrides, so that the engine visits its objects in
// those phases only. A hook the check cannot see (a private override, an overload) counts as
// overridden.
template <typename T>
constexpr uint8_t OverriddenBy() {
    using Plain = void (Component::*)();
    uint8_t hooks = All;
    if constexpr (requires { requires std::is_same_v<decltype(&T::OnFixedStep), Plain>; })
        hooks &= ~FixedStep;
    if constexpr (requires { requires std::is_same_v<decltype(&T::OnFrame), Plain>; }) hooks &= ~Frame;
    if constexpr (requires { requires std::is_same_v<decltype(&T::OnLateFrame), Plain>; })
        hooks &= ~LateFrame;
    return hooks;
}
}  // namespace FrameHook

class FrameRun;
struct FrameEntry;

// How the frame walk calls a class's per-frame hooks: straight to the class's own, so that a call
// reads nothing of the component before the hook itself does. A class may call a run of its
// components in a phase itself (see FrameRun), in one loop instead of a call each.
struct FrameCalls {
    using Run = const FrameEntry* (*)(const FrameEntry* first, FrameRun& run);
    void (*fixedStep)(Component&);
    void (*frame)(Component&);
    void (*lateFrame)(Component&);
    Run runs[3] = {};  // fixed step, frame, late frame; none: one call each
};

namespace FrameHook {
// The direct calls of T's hooks, for a component whose class is exactly T; a hook the class does
// not make public is called through the virtual table. A class that names itself as
// `FrameRunsOf` calls its runs with its public static OnFixedStepRun, OnFrameRun and
// OnLateFrameRun, those it has (FrameCalls::Run); its subclasses do not inherit them.
template <typename T>
const FrameCalls* CallsOf();
}  // namespace FrameHook

// Base of everything that lives on a scene object. The engine calls the hooks on the main thread:
// OnCreate when the component is added, OnBegin before its first frame (once it is active), then
// OnFixedStep, OnFrame and OnLateFrame while it is active and enabled, and OnDestroyed when it is
// destroyed (at the end of the frame in which destruction was asked for).
class Component : public Object {
public:
    ~Component() override = default;

    // The scene object this component is on; none once destroyed.
    std::shared_ptr<SceneObject> sceneObject() const;
    std::shared_ptr<Transform> transform() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // True once the engine has destroyed this component (the engine's null test).
    bool IsDestroyed() const { return m_Destroyed; }

    virtual void OnCreate() {}
    virtual void OnBegin() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

protected:
    // Which of OnFixedStep, OnFrame and OnLateFrame the engine calls (a mask of FrameHook bits);
    // all that the class overrides unless the component says otherwise. A component with nothing
    // to do for a while takes itself out of those phases, so that it costs them nothing, and puts
    // itself back once it has work: put back during a phase whose turn for it is still to come, it
    // is called in that phase.
    void UseFrameHooks(uint8_t hooks);
    uint8_t usedFrameHooks() const { return m_Wanted; }
    // Takes the component out of the frame phase until the real time since start-up reaches the
    // given time (in nanoseconds); from the first frame at or after it, OnFrame is called again.
    // UseFrameHooks with FrameHook::Frame before then ends the wait at once.
    void SleepUntil(int64_t realtimeNs);
    // The cache line that the component's hooks read first, which the frame walk fetches ahead of
    // the component's turn (by default the component's first). For a component whose hooks read a
    // block of their own.
    void FetchAheadFrom(const void* data);

private:
    friend class SceneObject;
    friend class Runtime;
    friend class Transform;
    friend class ComponentRegistry;

    // What the frame walk reads of every component comes first.
    bool m_Enabled = true;
    bool m_Destroyed = false;
    bool m_ObjectActive = false;        // its object's activeInHierarchy, kept by the object
    uint8_t m_Wanted = FrameHook::All;  // the hooks the component wants called now
    uint8_t m_Hooks = FrameHook::All;   // the hooks the class overrides
    uint8_t m_Listed = 0;               // the phases whose lists hold it
    bool m_Begun = false;
    bool m_DestroyRequested = false;
    bool m_IsTransform = false;                // set by Transform: destruction tells it apart without a cast
    bool m_Sleeping = false;                   // out of the frame phase until a real time
    uint32_t m_SleepSerial = 0;                // tells a pending wake-up from one that was called off
    uint16_t m_AheadOffset = 0;                // where the line the walk fetches ahead lies in the component
    uint32_t m_ListedAt[3] = {};               // where it last was in each phase's list (a hint, checked)
    const FrameCalls* m_FrameCalls = nullptr;  // the class's direct calls; none: the virtual hooks
    uint64_t m_Order = 0;
    size_t m_Slot = SIZE_MAX;  // its place in the engine's list of components; none for a transform
    SceneObject* m_OwnerObject = nullptr;  // not owning; cleared when the component is destroyed
    std::weak_ptr<SceneObject> m_Owner;
};

// The engine's null test: none, or destroyed.
template <typename T>
bool IsAlive(const std::shared_ptr<T>& p) {
    if (!p) return false;
    if constexpr (requires { p->IsDestroyed(); }) {
        return !p->IsDestroyed();
    } else {
        return true;
    }
}

template <typename T>
const FrameCalls* FrameHook::CallsOf() {
    struct Calls {
        static void FixedStep(Component& c) {
            if constexpr (requires(T & t) { t.T::OnFixedStep(); })
                static_cast<T&>(c).T::OnFixedStep();
            else
                c.OnFixedStep();
        }
        static void Frame(Component& c) {
            if constexpr (requires(T & t) { t.T::OnFrame(); })
                static_cast<T&>(c).T::OnFrame();
            else
                c.OnFrame();
        }
        static void LateFrame(Component& c) {
            if constexpr (requires(T & t) { t.T::OnLateFrame(); })
                static_cast<T&>(c).T::OnLateFrame();
            else
                c.OnLateFrame();
        }
    };
    constexpr bool ownRuns = requires {
        requires std::is_same_v<typename T::FrameRunsOf, T>;
    };
    constexpr auto fixedStepRun = [] {
        if constexpr (ownRuns && requires { &T::OnFixedStepRun; }) return FrameCalls::Run{&T::OnFixedStepRun};
        return FrameCalls::Run{};
    };
    constexpr auto frameRun = [] {
        if constexpr (ownRuns && requires { &T::OnFrameRun; }) return FrameCalls::Run{&T::OnFrameRun};
        return FrameCalls::Run{};
    };
    constexpr auto lateFrameRun = [] {
        if constexpr (ownRuns && requires { &T::OnLateFrameRun; }) return FrameCalls::Run{&T::OnLateFrameRun};
        return FrameCalls::Run{};
    };
    static constexpr FrameCalls calls{
        &Calls::FixedStep, &Calls::Frame, &Calls::LateFrame, {fixedStepRun(), frameRun(), lateFrameRun()}};
    return &calls;
}

}  // namespace Engine
