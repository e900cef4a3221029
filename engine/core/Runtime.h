#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class SceneObject;

// The frame systems, in this order (systems of one phase in the order they were added). Input runs
// at the start of the frame, after pending scene loads and before the fixed steps; the others run
// after OnLateFrame. A new system takes its place here.
enum class FramePhase {
    Input,           // this frame's keys and pointers, and the UI events they cause
    NativeMessages,  // messages from the native side, delivered to their objects
    Tweens,          // the tween step
    Physics2D,       // the 2D contact pass, over where this frame's moves left the bodies
    WebRequests,     // completion of web requests
    AsyncLoads,      // the asynchronous loads of bundles, assets and resources (AsyncLoading)
    UILayout,        // the UI's layout pass, over what the frame changed
};

// The frame loop. One frame: pending scene loads, the input systems, fixed steps, OnBegin of new components,
// OnFrame, OnLateFrame, the frame systems in the order of FramePhase, then destruction of what was destroyed
// during the frame. The host injects each frame's real-time delta, so tests step time exactly.
//
// Each phase walks a list of its own: the begun components that override its hook and want it
// called, in creation order, so that components with nothing to do in a phase cost it nothing.
class Runtime {
public:
    // Runs one frame whose real time delta is the given number of seconds.
    static void Step(double seconds);
    // Runs n frames of dt seconds each.
    static void RunFrames(int n, double dt = 1.0 / 60.0);
    // Runs frames at the frame rate until exactly this much real time has passed.
    static void Advance(double seconds, double fps = 60.0);
    // Runs frames until the predicate holds or the limit of real time has passed; false on the limit.
    static bool RunUntil(const std::function<bool()>& predicate, double limitSeconds, double fps = 60.0);

    // Adds a frame system to its phase; returns an id for RemoveSystem.
    static int AddSystem(FramePhase phase, std::function<void()> tick);
    static void RemoveSystem(int id);

    // Registered resets run when the engine is reset (statics of the app register theirs).
    static void AddResetHook(std::function<void()> hook);
    // Destroys every scene object at once, resets the clocks and runs every reset hook.
    static void Reset();

    // Application life cycle, raised by the host.
    static void SetApplicationPaused(bool paused);
    static void SetApplicationFocus(bool focused);
    static void Quit();
    // Takes back a quit that the host has not carried out yet (the back key's "NO").
    static void CancelQuit();
    static bool isQuitting();

    // Destroys a scene object (with its components and children) at the end of the frame.
    static void Destroy(const std::shared_ptr<SceneObject>& object);
    // Destroys a single component at the end of the frame.
    static void Destroy(const std::shared_ptr<Component>& component);
    // Destroys a scene object now.
    static void DestroyImmediate(const std::shared_ptr<SceneObject>& object);

    // Every live scene object without a parent, in creation order.
    static std::vector<std::shared_ptr<SceneObject>> RootObjects();
    static size_t ObjectCount();

    // Runs a callback and logs an exception it throws, with the tag, instead of letting it escape.
    static void Guarded(const char* tag, const std::function<void()>& fn);
    // The same, with the tag written by `tag()` only when there is an exception to log.
    template <typename Tag, typename Fn>
    static void GuardedWithTag(Tag&& tag, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogThrown(tag(), e.what());
        } catch (...) {
            LogThrown(tag(), nullptr);
        }
    }
    // Logs that what the tag names threw (`what` is null for an exception of unknown type).
    static void LogThrown(std::string_view tag, const char* what);

    // Tests: until the next reset, each phase looks at every component in creation order instead
    // of walking its list, so that a test can hold the lists' walk to it.
    static void UseReferenceWalk(bool on);

private:
    friend class Component;
    friend class FrameRun;
    friend class SceneObject;
    friend class SceneManager;
    friend class Time;

    static void Register(const std::shared_ptr<SceneObject>& object);
    static void Register(const std::shared_ptr<Component>& component);
    static void DestroyNow(SceneObject& object);
    static void DestroyComponentNow(Component& component);
    static void StepNs(int64_t ns);
    static void Walk(int phase, const char* hook);
    using Hook = void (*)(Component&);
    static Hook HookOf(const Component& component, int phase);
    static void ReferenceWalk(int phase, const char* hook);
    // The component's state bytes changed: its entries in the phase lists follow.
    static void Restate(Component& component);
    // The place of a listed component in a phase's list.
    template <typename P>
    static size_t PlaceOf(const P& phaseList, const Component& component);
    // The four state bytes the walk tests (enabled, destroyed, object active, wanted hooks).
    static uint32_t StateWord(const Component& component);
    static void UseFrameHooks(Component& component, uint8_t hooks);
    static void SleepUntil(Component& component, int64_t realtimeNs);
    static void List(Component& component, uint8_t hooks);
    static void WakeSleepers();
    // A component or object turned enabled or active: components waiting to begin may begin now.
    static void NoteMayBegin();
    static void Compact();
    template <typename T>
    static void Release(std::vector<std::shared_ptr<T>>& list, std::vector<T*>& dead, size_t& holes);
};

}  // namespace Engine
