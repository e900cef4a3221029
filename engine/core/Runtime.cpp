#include "engine/core/Runtime.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/FrameRun.h"
#include "engine/core/KeepAlive.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

constexpr int64_t kNsPerSecond = 1000000000;
// Fixed steps catch up at most this much scaled time in one frame, so a long stall does not
// turn into thousands of fixed steps.
constexpr int64_t kMaxFixedCatchUpNs = kNsPerSecond / 3;

struct System {
    FramePhase phase;
    int id;
    std::function<void()> tick;
};

using StateBytes = FrameState;

StateBytes Bytes(uint32_t word) {
    StateBytes b;
    std::memcpy(&b, &word, sizeof b);
    return b;
}

// Whether a component in this state is called in the phase of the bit: enabled, not destroyed, its
// object active, and wanting the phase.
bool Calls(const StateBytes& b, uint8_t bit) {
    return b.enabled && !b.destroyed && b.objectActive && (b.wanted & bit);
}

using Listed = FrameEntry;

// The components one per-frame hook is called on: begun, overriding the hook and (at the time they
// were listed) wanting it, in creation order. Entries that stop wanting it or are destroyed stay
// until the list is compacted between frames, and are skipped meanwhile.
struct PhaseList {
    explicit PhaseList(uint8_t hook) : bit(hook) {}
    uint8_t bit;
    std::vector<Listed> list;
    // The runs of the walks over the list that run now, innermost first (none: no walk runs): a
    // listing tells each, and a walk told of one finds its place again.
    FrameRun* runs = nullptr;
    bool stale = false;  // holds entries to drop
};

enum PhaseIndex { kFixedStep, kFrame, kLateFrame };

// A component out of the frame phase until a real time.
struct Sleeper {
    int64_t wakeNs;
    uint32_t serial;  // the component's sleep serial when it went to sleep
    std::weak_ptr<Object> component;
};

bool WakesLater(const Sleeper& a, const Sleeper& b) {
    return a.wakeNs > b.wakeNs;
}

struct State {
    int64_t realNs = 0;
    int64_t scaledNs = 0;
    int64_t fixedAccNs = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    uint64_t frameCount = 0;
    bool quitting = false;
    bool inFrame = false;
    uint64_t nextOrder = 1;

    std::vector<std::shared_ptr<SceneObject>> objects;
    std::vector<std::shared_ptr<Component>> components;
    std::vector<std::shared_ptr<Component>> pendingBegin;
    // Whether one of pendingBegin may have turned active and enabled since the last look: only
    // then are they looked at, so that inactive ones waiting cost an idle frame nothing.
    bool mayBegin = false;
    std::vector<std::shared_ptr<SceneObject>> pendingDestroy;
    std::vector<std::shared_ptr<Component>> pendingDestroyComponents;
    std::shared_ptr<const std::vector<System>> systems = std::make_shared<std::vector<System>>();
    int nextSystemId = 1;

    PhaseList phases[3] = {PhaseList(FrameHook::FixedStep), PhaseList(FrameHook::Frame),
                           PhaseList(FrameHook::LateFrame)};
    std::vector<Sleeper> sleepers;  // a heap, soonest first
    size_t sleeping = 0;            // the components asleep; the heap also holds called-off entries
    // What was destroyed since the lists were last compacted; each is still held by its list.
    std::vector<Component*> deadComponents;
    std::vector<SceneObject*> deadObjects;
    // Released entries left in the lists (none pointers), removed once they are many.
    size_t componentHoles = 0;
    size_t objectHoles = 0;
    bool phasesStale = false;
    bool referenceWalk = false;  // tests: walk every component instead of the lists
    // Components an engine reset let go of while a walk over their entries ran: held until it ends.
    std::vector<std::shared_ptr<Component>> heldForWalks;
};

State& S() {
    static State s;
    return s;
}

std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

std::string TypeName(const Object& o) {
    const char* mangled = typeid(o).name();
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : mangled;
    std::free(d);
    return out;
}

bool Ticks(const Component& c) {
    if (c.IsDestroyed() || !c.isActiveAndEnabled()) return false;
    return true;
}

void MarkStale(uint8_t listed) {
    auto& s = S();
    for (auto& p : s.phases) {
        if (listed & p.bit) {
            p.stale = true;
            s.phasesStale = true;
        }
    }
}

template <typename F>
void CallHook(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        auto so = c.sceneObject();
        Log::Error(fmt::format("[Engine] {} of {} on '{}' threw: {}", hook, TypeName(c), so ? so->name() : "",
                               e.what()));
    } catch (...) {
        Log::Error(fmt::format("[Engine] {} of {} threw an unknown exception", hook, TypeName(c)));
    }
}

}  // namespace

// Drops what was destroyed, and what no longer wants its phase, from the engine's lists; only when
// there is something to drop and no walk runs.
void Runtime::Compact() {
    auto& s = S();
    for (const auto& p : s.phases)
        if (p.runs) return;
    if (s.phasesStale) {
        s.phasesStale = false;
        for (auto& p : s.phases) {
            if (!p.stale) continue;
            p.stale = false;
            std::erase_if(p.list, [&p](const Listed& e) {
                if (!e.state.destroyed && (e.state.wanted & p.bit)) return false;
                e.c->m_Listed &= static_cast<uint8_t>(~p.bit);
                return true;
            });
        }
    }
    s.heldForWalks.clear();
    if (s.deadComponents.empty() && s.deadObjects.empty()) return;
    // Components, then objects, each in list order, then the components that never began: the order a
    // sweep of the lists released them in.
    auto components = std::move(s.deadComponents);
    s.deadComponents.clear();
    auto objects = std::move(s.deadObjects);
    s.deadObjects.clear();
    Release(s.components, components, s.componentHoles);
    Release(s.objects, objects, s.objectHoles);
    if (!components.empty()) std::erase_if(s.pendingBegin, [](const auto& c) { return c->IsDestroyed(); });
}

// Releases the list's entries of what was destroyed, in list order, leaving holes where they were; the
// holes go in one sweep once they are a quarter of the list, so a compaction costs what it releases.
template <typename T>
void Runtime::Release(std::vector<std::shared_ptr<T>>& list, std::vector<T*>& dead, size_t& holes) {
    if (dead.empty()) return;
    std::sort(dead.begin(), dead.end(), [](const T* a, const T* b) { return a->m_Slot < b->m_Slot; });
    for (T* d : dead) {
        // Releasing may destroy other objects, which wait for the next compaction.
        std::shared_ptr<T> entry = std::move(list[d->m_Slot]);
        ++holes;
        entry.reset();
    }
    if (holes * 4 < list.size()) return;
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->m_Slot = i;
    holes = 0;
}

namespace Detail {
ListenerToken NextListenerToken() {
    static ListenerToken next = 0;
    return ++next;
}
}  // namespace Detail

// ---- Time ----
double Time::realtimeSinceStartup() {
    return static_cast<double>(S().realNs) / kNsPerSecond;
}
double Time::time() {
    return static_cast<double>(S().scaledNs) / kNsPerSecond;
}
float Time::deltaTime() {
    return S().deltaTime;
}
float Time::unscaledDeltaTime() {
    return S().unscaledDeltaTime;
}
float Time::timeScale() {
    return S().timeScale;
}
void Time::SetTimeScale(float scale) {
    S().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return S().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    S().fixedDeltaTime = std::max(0.0001f, seconds);
}
uint64_t Time::frameCount() {
    return S().frameCount;
}

// ---- Runtime ----
namespace {

// The hooks through the virtual table, for components whose class's direct calls are not known.
void VirtualFixedStep(Component& c) {
    c.OnFixedStep();
}
void VirtualFrame(Component& c) {
    c.OnFrame();
}
void VirtualLateFrame(Component& c) {
    c.OnLateFrame();
}
constexpr FrameCalls kVirtualCalls{&VirtualFixedStep, &VirtualFrame, &VirtualLateFrame};

void (*CallOf(const FrameCalls& calls, int phase))(Component&) {
    return phase == kFixedStep ? calls.fixedStep : phase == kFrame ? calls.frame : calls.lateFrame;
}

}  // namespace

// The call of the component's hook in the phase.
Runtime::Hook Runtime::HookOf(const Component& c, int phase) {
    return CallOf(c.m_FrameCalls ? *c.m_FrameCalls : kVirtualCalls, phase);
}

// The place of a listed component in the phase's list (which holds it).
template <typename P>
size_t Runtime::PlaceOf(const P& p, const Component& c) {
    const auto it = std::lower_bound(p.list.begin(), p.list.end(), c.m_Order,
                                     [](const Listed& e, uint64_t order) { return e.c->m_Order < order; });
    return static_cast<size_t>(it - p.list.begin());
}

// Runs a hook on every listed component that wants it and is active and enabled when its turn
// comes. Only begun components are listed, so none made during the walk is reached; one listed
// during the walk is reached when its place is still to come. The list is only compacted between
// frames, so its entries stay valid meanwhile.
void Runtime::Walk(int phase, const char* hook) {
    auto& s = S();
    if (s.referenceWalk) {
        ReferenceWalk(phase, hook);
        return;
    }
    PhaseList& p = s.phases[phase];
    FrameRun run(p.bit);
    run.m_Outer = p.runs;
    p.runs = &run;
    struct Done {
        PhaseList& p;
        ~Done() { p.runs = p.runs->m_Outer; }
    } done{p};
    constexpr size_t kAhead = FrameRun::kAhead;  // the components are scattered in memory: fetch them early
    size_t i = 0;
    // One handler around the whole walk keeps the loop free of a call per component; a hook that
    // throws is logged and the walk goes on with the next.
    for (;;) {
        try {
            const Listed* e = p.list.data() + i;
            const Listed* end = p.list.data() + p.list.size();
            const Listed* aheadEnd = p.list.size() > kAhead ? end - kAhead : p.list.data();
            run.m_Listed = false;
            for (; e < end; ++e) {
                // What the hook of a component to come reads first.
                if (e < aheadEnd) __builtin_prefetch(e[kAhead].ahead);
#ifndef NDEBUG
                FrameRun::Check(*e, p.bit);
#endif
                // The object's state as the component keeps it: the object is destroyed only after
                // its components, and reads inactive from the destruction of its transform on.
                if (!e->call) continue;
                run.m_Current = e->c;
                if (e->runs) [[unlikely]] {
                    run.m_End = end;
                    run.m_AheadEnd = aheadEnd;
                    const Listed* next = e->c->m_FrameCalls->runs[phase](e, run);
                    if (!run.m_Listed) {
                        e = next - 1;  // the run called at least its first
                        continue;
                    }
                } else {
                    e->call(*e->c);
                    if (!run.m_Listed) [[likely]]
                        continue;
                }
                // Listed during the call: the list may have moved, and this walk's place in it.
                run.m_Listed = false;
                const Listed* list = p.list.data();
                e = list + PlaceOf(p, *run.m_Current);
                end = list + p.list.size();
                aheadEnd = p.list.size() > kAhead ? end - kAhead : list;
            }
            return;
        } catch (...) {
            i = PlaceOf(p, *run.m_Current);
            CallHook(*run.m_Current, hook, [] { throw; });
            ++i;
        }
    }
}

void FrameRun::Check(const FrameEntry& e, uint8_t bit) {
    const StateBytes own = Bytes(Runtime::StateWord(*e.c));
    if (std::memcmp(&e.state, &own, sizeof own) != 0 || (e.call != nullptr) != Calls(own, bit)) {
        Log::Error(fmt::format("[Engine] the frame walk's state of {} is not its own", TypeName(*e.c)));
        std::abort();
    }
}

// The walk as a pass over every component, each looked at in its own state when its turn comes,
// for tests to hold the lists' walk to: a begun component that overrides the hook and wants it is
// in the phase's list, in the same order.
void Runtime::ReferenceWalk(int phase, const char* hook) {
    auto& s = S();
    const uint8_t bit = s.phases[phase].bit;
    for (size_t i = 0; i < s.components.size(); ++i) {
        Component* c = s.components[i].get();
        if (!c || !c->m_Begun || !(c->m_Hooks & bit) || !Calls(Bytes(StateWord(*c)), bit)) continue;
        CallHook(*c, hook, [&] { CallOf(kVirtualCalls, phase)(*c); });
    }
}

void Runtime::UseReferenceWalk(bool on) {
    S().referenceWalk = on;
}

void Runtime::List(Component& c, uint8_t hooks) {
    int phase = 0;
    for (auto& p : S().phases) {
        const int index = phase++;
        if (!(hooks & p.bit) || (c.m_Listed & p.bit)) continue;
        const size_t place =
            !p.list.empty() && p.list.back().c->m_Order > c.m_Order ? PlaceOf(p, c) : p.list.size();
        const StateBytes state = Bytes(StateWord(c));
        p.list.insert(p.list.begin() + static_cast<std::ptrdiff_t>(place),
                      Listed{&c, Calls(state, p.bit) ? HookOf(c, index) : nullptr,
                             reinterpret_cast<const char*>(&c) + c.m_AheadOffset, state,
                             c.m_FrameCalls && c.m_FrameCalls->runs[index]});
        for (FrameRun* r = p.runs; r; r = r->m_Outer)
            r->m_Listed = true;
        c.m_Listed |= p.bit;
        c.m_ListedAt[index] = static_cast<uint32_t>(place);
    }
}

uint32_t Runtime::StateWord(const Component& c) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Component, m_Destroyed) == offsetof(Component, m_Enabled) + 1 &&
                  offsetof(Component, m_ObjectActive) == offsetof(Component, m_Enabled) + 2 &&
                  offsetof(Component, m_Wanted) == offsetof(Component, m_Enabled) + 3);
#pragma GCC diagnostic pop
    static_assert(sizeof(StateBytes) == 4);
    uint32_t word;
    std::memcpy(&word, &c.m_Enabled, sizeof word);  // the four bytes side by side
    return word;
}

// Copies the component's state bytes into its entries in the phase lists.
void Runtime::Restate(Component& c) {
    const StateBytes state = Bytes(StateWord(c));
    int phase = 0;
    for (auto& p : S().phases) {
        const int index = phase++;
        if (!(c.m_Listed & p.bit)) continue;
        uint32_t at = c.m_ListedAt[index];
        if (at >= p.list.size() || p.list[at].c != &c) {
            // Moved by an insertion before it or a compaction since it was last looked up.
            at = static_cast<uint32_t>(PlaceOf(p, c));
            c.m_ListedAt[index] = at;
        }
        p.list[at].state = state;
        p.list[at].call = Calls(state, p.bit) ? HookOf(c, index) : nullptr;
    }
}

void Runtime::UseFrameHooks(Component& c, uint8_t hooks) {
    auto& s = S();
    if (c.m_Sleeping && (hooks & FrameHook::Frame)) {
        c.m_Sleeping = false;
        --s.sleeping;
    }
    c.m_Wanted = hooks;
    if (c.m_Listed) Restate(c);
    if (const uint8_t dropped = c.m_Listed & static_cast<uint8_t>(~hooks)) MarkStale(dropped);
    if (c.m_Begun && !c.m_Destroyed) List(c, hooks & c.m_Hooks);
}

void Runtime::SleepUntil(Component& c, int64_t realtimeNs) {
    auto& s = S();
    if (realtimeNs <= s.realNs || c.m_Destroyed) {
        UseFrameHooks(c, c.m_Wanted | FrameHook::Frame);
        return;
    }
    if (!c.m_Sleeping) {
        c.m_Sleeping = true;
        ++s.sleeping;
    }
    c.m_Wanted &= static_cast<uint8_t>(~FrameHook::Frame);
    if (c.m_Listed) Restate(c);
    if (c.m_Listed & FrameHook::Frame) MarkStale(FrameHook::Frame);
    // Entries called off by an earlier wake-up stay in the heap until their time; when they
    // outnumber the sleepers, the heap is rebuilt without them.
    const auto called_off = [](const Sleeper& e) {
        auto o = e.component.lock();
        auto* sleeper = static_cast<Component*>(o.get());
        return !sleeper || !sleeper->m_Sleeping || sleeper->m_SleepSerial != e.serial;
    };
    if (s.sleepers.size() > 64 && s.sleepers.size() > 2 * s.sleeping) {
        std::erase_if(s.sleepers, called_off);
        std::make_heap(s.sleepers.begin(), s.sleepers.end(), WakesLater);
    }
    s.sleepers.push_back({realtimeNs, ++c.m_SleepSerial, c.weak_from_this()});
    std::push_heap(s.sleepers.begin(), s.sleepers.end(), WakesLater);
}

// Puts the components whose time has come back into the frame phase.
void Runtime::WakeSleepers() {
    auto& s = S();
    while (!s.sleepers.empty() && s.sleepers.front().wakeNs <= s.realNs) {
        std::pop_heap(s.sleepers.begin(), s.sleepers.end(), WakesLater);
        Sleeper e = std::move(s.sleepers.back());
        s.sleepers.pop_back();
        auto o = e.component.lock();
        auto* c = static_cast<Component*>(o.get());
        if (!c || !c->m_Sleeping || c->m_SleepSerial != e.serial) continue;
        UseFrameHooks(*c, c->m_Wanted | FrameHook::Frame);
    }
}

void Runtime::StepNs(int64_t ns) {
    auto& s = S();
    if (ns < 0) ns = 0;
    s.frameCount++;
    s.realNs += ns;
    s.unscaledDeltaTime = static_cast<float>(static_cast<double>(ns) / kNsPerSecond);
    const int64_t scaled = static_cast<int64_t>(std::llround(static_cast<double>(ns) * s.timeScale));
    s.scaledNs += scaled;
    s.deltaTime = static_cast<float>(static_cast<double>(scaled) / kNsPerSecond);

    s.inFrame = true;
    SceneManager::ProcessPendingLoads();
    {
        const auto systems = s.systems;  // systems added or removed meanwhile count from the next frame
        for (const auto& sys : *systems)
            if (sys.phase == FramePhase::Input) Runtime::Guarded("[Engine] input system", sys.tick);
    }

    // Fixed steps.
    const int64_t fixedNs = std::max<int64_t>(1, std::llround(s.fixedDeltaTime * 1e9));
    s.fixedAccNs = std::min(s.fixedAccNs + scaled, std::max(kMaxFixedCatchUpNs, fixedNs));
    while (s.fixedAccNs >= fixedNs) {
        s.fixedAccNs -= fixedNs;
        Walk(kFixedStep, "OnFixedStep");
    }

    // Components new since the last frame begin once they are active.
    if (s.mayBegin && !s.pendingBegin.empty()) {
        s.mayBegin = false;  // what OnBegin turns active is looked at next frame, as it waits there
        auto pending = std::move(s.pendingBegin);
        s.pendingBegin.clear();
        for (auto& c : pending) {
            if (c->IsDestroyed()) continue;
            if (!Ticks(*c)) {
                s.pendingBegin.push_back(c);
                continue;
            }
            c->m_Begun = true;
            List(*c, c->m_Wanted & c->m_Hooks);
            CallHook(*c, "OnBegin", [&] { c->OnBegin(); });
        }
    }

    if (!s.sleepers.empty()) WakeSleepers();
    Walk(kFrame, "OnFrame");
    Walk(kLateFrame, "OnLateFrame");

    {
        const auto systems = s.systems;  // likewise, from the snapshot taken now
        for (const auto& sys : *systems)
            if (sys.phase != FramePhase::Input) Runtime::Guarded("[Engine] frame system", sys.tick);
    }

    // Destruction of what was destroyed during the frame; destroying may ask for more.
    while (!s.pendingDestroy.empty() || !s.pendingDestroyComponents.empty()) {
        auto objects = std::move(s.pendingDestroy);
        s.pendingDestroy.clear();
        auto comps = std::move(s.pendingDestroyComponents);
        s.pendingDestroyComponents.clear();
        for (auto& c : comps)
            Runtime::DestroyComponentNow(*c);
        for (auto& o : objects)
            Runtime::DestroyNow(*o);
    }
    s.inFrame = false;
    Compact();
}

void Runtime::Step(double seconds) {
    StepNs(std::llround(seconds * 1e9));
}

void Runtime::RunFrames(int n, double dt) {
    for (int i = 0; i < n; ++i)
        Step(dt);
}

void Runtime::Advance(double seconds, double fps) {
    const int64_t total = std::llround(seconds * 1e9);
    const int64_t frame = std::max<int64_t>(1, std::llround(1e9 / fps));
    for (int64_t elapsed = 0; elapsed < total;) {
        int64_t step = std::min(frame, total - elapsed);
        StepNs(step);
        elapsed += step;
    }
}

bool Runtime::RunUntil(const std::function<bool()>& predicate, double limitSeconds, double fps) {
    const int64_t total = std::llround(limitSeconds * 1e9);
    const int64_t frame = std::max<int64_t>(1, std::llround(1e9 / fps));
    for (int64_t elapsed = 0; !predicate();) {
        if (elapsed >= total) return false;
        StepNs(frame);
        elapsed += frame;
    }
    return true;
}

int Runtime::AddSystem(FramePhase phase, std::function<void()> tick) {
    auto& s = S();
    int id = s.nextSystemId++;
    auto systems = std::make_shared<std::vector<System>>(*s.systems);
    systems->push_back({phase, id, std::move(tick)});
    std::stable_sort(systems->begin(), systems->end(),
                     [](const System& a, const System& b) { return a.phase < b.phase; });
    s.systems = std::move(systems);
    return id;
}

void Runtime::RemoveSystem(int id) {
    auto& s = S();
    auto systems = std::make_shared<std::vector<System>>(*s.systems);
    std::erase_if(*systems, [id](const System& sys) { return sys.id == id; });
    s.systems = std::move(systems);
}

void Runtime::AddResetHook(std::function<void()> hook) {
    ResetHooks().push_back(std::move(hook));
}

void Runtime::Reset() {
    auto& s = S();
    KeepAlive::StopAll();
    for (auto& o : RootObjects())
        DestroyNow(*o);
    s.pendingDestroy.clear();
    s.pendingDestroyComponents.clear();
    Compact();
    // The lists point at components that the list of components holds.
    const bool walking = std::any_of(std::begin(s.phases), std::end(s.phases),
                                     [](const PhaseList& p) { return p.runs != nullptr; });
    for (auto& p : s.phases) {
        if (walking) break;
        for (const Listed& e : p.list)
            e.c->m_Listed = 0;
        p.list.clear();
        p.stale = false;
    }
    if (walking) {
        for (auto& c : s.components)
            if (c) s.heldForWalks.push_back(std::move(c));
    }
    s.objects.clear();
    s.components.clear();
    s.deadObjects.clear();
    s.deadComponents.clear();
    s.objectHoles = s.componentHoles = 0;
    s.pendingBegin.clear();
    s.mayBegin = false;
    s.realNs = s.scaledNs = s.fixedAccNs = 0;
    s.deltaTime = s.unscaledDeltaTime = 0;
    s.timeScale = 1;
    s.fixedDeltaTime = 0.02f;
    s.frameCount = 0;
    s.quitting = false;
    s.referenceWalk = false;
    SceneManager::ResetState();
    for (auto& hook : ResetHooks())
        Guarded("[Engine] reset hook", hook);
    // What a reset hook disposed may have held itself again while it went.
    KeepAlive::StopAll();
}

void Runtime::SetApplicationPaused(bool paused) {
    auto snapshot = S().components;
    for (auto& c : snapshot)
        if (c && Ticks(*c)) CallHook(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Runtime::SetApplicationFocus(bool focused) {
    auto snapshot = S().components;
    for (auto& c : snapshot)
        if (c && Ticks(*c)) CallHook(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
}

void Runtime::Quit() {
    auto& s = S();
    if (s.quitting) return;
    s.quitting = true;
    auto snapshot = s.components;
    for (auto& c : snapshot)
        if (c && Ticks(*c)) CallHook(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

void Runtime::CancelQuit() {
    S().quitting = false;
}

bool Runtime::isQuitting() {
    return S().quitting;
}

void Runtime::Destroy(const std::shared_ptr<SceneObject>& object) {
    if (!object || object->m_Destroyed || object->m_DestroyRequested) return;
    object->m_DestroyRequested = true;
    S().pendingDestroy.push_back(object);
}

void Runtime::Destroy(const std::shared_ptr<Component>& component) {
    if (!component || component->m_Destroyed || component->m_DestroyRequested) return;
    if (component->m_IsTransform) {
        Log::Error("[Engine] a transform cannot be destroyed on its own; destroy its scene object");
        return;
    }
    component->m_DestroyRequested = true;
    S().pendingDestroyComponents.push_back(component);
}

void Runtime::DestroyImmediate(const std::shared_ptr<SceneObject>& object) {
    if (!object) return;
    DestroyNow(*object);
    if (!S().inFrame) Compact();
}

std::vector<std::shared_ptr<SceneObject>> Runtime::RootObjects() {
    std::vector<std::shared_ptr<SceneObject>> out;
    for (auto& o : S().objects)
        if (o && !o->m_Destroyed && o->m_Transform && !o->m_Transform->m_Parent) out.push_back(o);
    return out;
}

size_t Runtime::ObjectCount() {
    size_t n = 0;
    for (auto& o : S().objects)
        n += o && !o->m_Destroyed ? 1 : 0;
    return n;
}

void Runtime::Guarded(const char* tag, const std::function<void()>& fn) {
    GuardedWithTag([tag] { return tag; }, fn);
}

void Runtime::LogThrown(std::string_view tag, const char* what) {
    Log::Error(what ? fmt::format("{} threw: {}", tag, what)
                    : fmt::format("{} threw an unknown exception", tag));
}

void Runtime::Register(const std::shared_ptr<SceneObject>& object) {
    auto& s = S();
    object->m_Slot = s.objects.size();
    s.objects.push_back(object);
}

void Runtime::NoteMayBegin() {
    S().mayBegin = true;
}

void Runtime::Register(const std::shared_ptr<Component>& component) {
    auto& s = S();
    s.mayBegin = true;
    component->m_Order = s.nextOrder++;
    component->m_Slot = s.components.size();
    s.components.push_back(component);
    s.pendingBegin.push_back(component);
}

void Runtime::DestroyComponentNow(Component& c) {
    if (c.m_Destroyed) return;
    c.m_DestroyRequested = true;
    auto keep = c.weak_from_this().lock();
    if (!c.m_IsTransform) CallHook(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    c.m_Destroyed = true;
    if (c.m_Listed) Restate(c);
    c.CutListeners();
    auto& s = S();
    if (c.m_Slot != SIZE_MAX) s.deadComponents.push_back(&c);
    if (c.m_Listed) MarkStale(c.m_Listed);
    if (c.m_Sleeping) {
        c.m_Sleeping = false;
        --s.sleeping;
    }
    SceneObject* object = c.m_OwnerObject;
    c.m_OwnerObject = nullptr;
    if (object) object->MarkLayoutChanged();
    // Its object's transform goes first: from then on the object and its children read inactive.
    if (object && object->m_Transform.get() == &c) object->RefreshActiveInHierarchy();
    if (auto owner = c.m_Owner.lock()) {
        if (!owner->m_DestroyRequested)
            std::erase_if(owner->m_Components, [&](auto& p) { return p.get() == &c; });
    }
}

void Runtime::DestroyNow(SceneObject& o) {
    if (o.m_Destroyed) return;
    auto keep = o.weak_from_this().lock();
    o.m_DestroyRequested = true;
    auto components = o.m_Components;
    for (auto& c : components)
        DestroyComponentNow(*c);
    std::vector<std::shared_ptr<SceneObject>> children;
    for (Transform* t : o.m_Transform->m_Children)
        if (auto child = t->sceneObject()) children.push_back(child);
    for (auto& child : children)
        DestroyNow(*child);
    o.m_Transform->Detach();
    o.m_Destroyed = true;
    S().deadObjects.push_back(&o);
    o.CutListeners();
    o.m_Components.clear();
}

}  // namespace Engine
