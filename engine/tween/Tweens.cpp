#include "engine/tween/Tweens.h"

#include <cmath>
#include <exception>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"

namespace Engine::Tweening {

// What the batch's setter steps reach of a tween.
struct SetterSteps {
    static void Call(FloatTweener& tween, float value) { Tweens::CallSetter(tween, value); }
    static const void* Address(const FloatTweener& tween) { return Tweens::SetterAddress(tween); }
};

namespace {

// A batched tween's step, from what it keeps here: what every step reads, then (in Cold) what
// only a new loop or an ease other than OutQuad reads.
//
// The step works in doubles, which hold every nanosecond count below 2^53 exactly, so its sums
// are exact and it divides the very doubles the full step does. Its loop position is
// `base + clock` (the clock of its kind), or `base - clock` on a mirrored loop, where it holds
// `duration - position`, so that both read with one addition; its place after the delay is the
// loop position (unmirrored) plus `loopStart`. While a clock stands beyond kExactNs, or for a
// duration beyond kLongestNs, the tween takes the full step.
//
// A float tween through a setter (no target, no guard) is batched too: its slot holds the tween,
// whose setter it calls with the value the tween's own step would write.
struct Slot {
    union {
        float* field = nullptr;  // none while the tween takes the full step
        FloatTweener* setter;    // with kSetter: the tween whose setter takes the value
    };
    double base = 0;
    double duration = 0;  // in nanoseconds
    float from = 0;
    float change = 0;    // end - from, as the lerp works it out
    uint32_t owner = 0;  // 0 (never alive) while the tween takes the full step
    uint32_t flags = 0;  // also the index of the clock the position adds, see StepBatch
};

struct Cold {
    int64_t loopStart = 0;
    int64_t span = 0;  // every loop; INT64_MAX when endless
    float param1 = 0;
    float param2 = 0;
    uint8_t ease = 0;
    bool yoyo = false;
};

constexpr uint32_t kUnscaled = 1;
constexpr uint32_t kMirror = 2;  // an odd loop of a yoyo: runs backwards
constexpr uint32_t kEased = 4;   // an ease other than OutQuad, found in Cold
constexpr uint32_t kSetter = 8;  // writes through the tween's setter, see StepSetters
constexpr uint32_t kClock = kUnscaled | kMirror | kEased;  // the flags that pick a clock
// Below these (about 52 and 13 days), base and clock stay below 2^53 in magnitude and sum exactly.
constexpr int64_t kExactNs = int64_t{1} << 52;
constexpr int64_t kLongestNs = int64_t{1} << 50;

bool Exact(int64_t ns) {
    return ns > -kExactNs && ns < kExactNs;
}

// The object whose field batched tweens write, checked once for all of them until tween code may
// have run app code (a new epoch). Its state beside it: the epoch it was checked in, shifted up
// one bit, and whether it was alive then.
struct Owner {
    std::weak_ptr<Object> ref;
    const Component* component = nullptr;      // read only while ref is alive
    const SceneObject* sceneObject = nullptr;  // read only while ref is alive
    int refs = 0;
};

struct State {
    bool hooked = false;
    int busy = 0;
    bool stale = false;  // the list holds tweens that ended or went into sequences
    std::vector<std::shared_ptr<Tween>> active;
    // Beside active, index for index: the records of batched tweens.
    std::vector<Slot> slots;
    std::vector<Cold> cold;
    std::vector<Owner> owners = std::vector<Owner>(1);  // owner 0 marks a slot out of the batch
    std::vector<uint64_t> ownerStates = std::vector<uint64_t>(1);
    std::vector<int32_t> freeOwners;
    std::unordered_map<const Object*, int32_t> ownerOf;
    uint64_t epoch = 1;
    // The clocks (scaled, unscaled) of this step and of the one before. During a step, batched
    // tweens before `cursor` have been advanced to `now`, the others stand at `before`.
    int64_t now[2] = {0, 0};
    int64_t before[2] = {0, 0};
    bool ticking = false;
    size_t cursor = 0;
};

State& S() {
    static State s;
    return s;
}

bool Alive(const Owner& o) {
    if (o.ref.expired()) return false;
    if (o.component && o.component->IsDestroyed()) return false;
    if (o.sceneObject && o.sceneObject->IsDestroyed()) return false;
    return true;
}

// The loop position of a batched tween less the clock of its kind.
int64_t Within0(const Slot& p) {
    const auto base = static_cast<int64_t>(p.base);
    return p.flags & kMirror ? static_cast<int64_t>(p.duration) - base : base;
}

void SetWithin0(Slot& p, int64_t within0) {
    p.base = static_cast<double>(p.flags & kMirror ? static_cast<int64_t>(p.duration) - within0 : within0);
}

// Whether a batched tween's owner lives, checked once an epoch.
[[gnu::noinline]] bool OwnerAlive(State& s, uint32_t owner) {
    uint64_t& state = s.ownerStates[owner];
    if (state >> 1 != s.epoch) state = s.epoch << 1 | (Alive(s.owners[owner]) ? 1 : 0);
    return state & 1;
}

// The value of a slot's step in whole nanoseconds, for what the plain step leaves: a loop's first
// instant, another loop, another ease, or out of the running part (false, for the full step: the
// end reached, time run backwards).
[[gnu::noinline]] bool StepSlot(Slot& p, Cold& c, const int64_t* nowNs, const double* now, float& value) {
    const auto d = static_cast<int64_t>(p.duration);
    const int64_t within0 = Within0(p);
    const int64_t within = nowNs[p.flags & kUnscaled] + within0;
    if (static_cast<uint64_t>(within) >= static_cast<uint64_t>(d)) {
        const int64_t local = within + c.loopStart;
        if (local < 0 || local >= c.span) return false;
        const int64_t loop = local / d;
        const int64_t start = local - local % d;
        p.flags = (p.flags & ~kMirror) | (c.yoyo && loop % 2 == 1 ? kMirror : 0);
        SetWithin0(p, within0 - (start - c.loopStart));
        c.loopStart = start;
    }
    const float t = static_cast<float>((p.base + now[p.flags & (kUnscaled | kMirror)]) / p.duration);
    value = p.from + p.change * Easing::Evaluate(static_cast<Ease>(c.ease), t, c.param1, c.param2);
    return true;
}

// The steps of a run of setter slots from list index i on, up to a slot of another kind or one that
// needs the full step (full set); returns where it stopped. A setter is the app's code, which may
// kill, change or add tweens and destroy owners: the lists are read anew after each call, and the
// tweens up to the one called count as advanced to this step's clock meanwhile.
[[gnu::noinline]] size_t StepSetters(State& s, size_t i, const int64_t* nowNs, const double* now,
                                     bool& full) {
    constexpr size_t kAhead = 16;  // the tweens are scattered in memory: fetch their setters early
    full = false;
    bool ran = false;
    for (; i < s.slots.size(); ++i) {
        Slot& p = s.slots[i];
        if (!(p.flags & kSetter)) break;
        if (i + kAhead < s.slots.size()) {
            const Slot& ahead = s.slots[i + kAhead];
            if (ahead.flags & kSetter) __builtin_prefetch(SetterSteps::Address(*ahead.setter));
        }
        FloatTweener* const t = p.setter;
        const double within = p.base + now[p.flags & kClock];
        const double d = p.duration;
        float value;
        if (within > 0 && within < d) [[likely]] {
            const double x = static_cast<float>(within / d);
            value = p.from + p.change * static_cast<float>(x * (2 - x));
        } else if (!StepSlot(p, s.cold[i], nowNs, now, value)) {
            full = true;
            break;
        }
        s.cursor = i + 1;
        ran = true;
        SetterSteps::Call(*t, value);
    }
    if (ran) ++s.epoch;  // the setters may have destroyed an owner
    return i;
}

// The steps of the batched tweens from list index i on, up to one that needs the full step (its
// owner gone, the end reached, time run backwards), which is left as it was: returns its index, or
// the list's size. A slot out of the batch has owner 0, which is never alive.
[[gnu::noinline]] size_t StepBatch(State& s, size_t i, int64_t scaled, int64_t unscaled) {
    const int64_t nowNs[2] = {scaled, unscaled};
    // By a slot's flags: the clocks as doubles, scaled and unscaled, then both negated for mirrored
    // loops; with another ease or a setter, none, so that the plain step's test fails and the slot
    // takes its own step.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const double now[16] = {static_cast<double>(scaled),
                            static_cast<double>(unscaled),
                            -static_cast<double>(scaled),
                            -static_cast<double>(unscaled),
                            kNone,
                            kNone,
                            kNone,
                            kNone,
                            kNone,
                            kNone,
                            kNone,
                            kNone,
                            kNone,
                            kNone,
                            kNone,
                            kNone};
    for (;;) {
        // Read anew after setters, which may have added tweens.
        Slot* const slots = s.slots.data();
        Cold* const cold = s.cold.data();
        const uint64_t* const ownerStates = s.ownerStates.data();
        const uint64_t live = s.epoch << 1 | 1;
        Slot* p = slots + i;
        Slot* const end = slots + s.slots.size();
        for (;;) {
            // The plain steps, which call nothing, so that the loop keeps its values in registers.
            for (; p != end; ++p) {
                if (ownerStates[p->owner] != live) [[unlikely]]
                    break;
                const double within = p->base + now[p->flags];
                const double d = p->duration;
                if (!(within > 0 && within < d)) [[unlikely]]
                    break;
                // OutQuad within the loop, where it needs none of the clamping Evaluate does;
                // x * (2 - x) is its -x * (x - 2) to the bit.
                const double x = static_cast<float>(within / d);
                *p->field = p->from + p->change * static_cast<float>(x * (2 - x));
            }
            if (p == end || (p->flags & kSetter)) break;
            float value;
            if (!OwnerAlive(s, p->owner) || !StepSlot(*p, cold[p - slots], nowNs, now, value))
                return static_cast<size_t>(p - slots);
            *p->field = value;
            ++p;
        }
        i = static_cast<size_t>(p - slots);
        if (p == end) return i;
        bool full = false;
        i = StepSetters(s, i, nowNs, now, full);
        if (full) return i;
    }
}

}  // namespace

Tweens::Busy::Busy() {
    ++S().busy;
}
Tweens::Busy::~Busy() {
    --S().busy;
}

// Drops ended tweens from the list once no tween code runs; those that ran on their own let go of
// their callbacks (a nested tween goes with its sequence).
void Tweens::Compact() {
    auto& s = S();
    if (s.busy > 0 || !s.stale) return;
    s.stale = false;
    std::vector<std::shared_ptr<Tween>> ended;
    size_t kept = 0;
    for (size_t i = 0; i < s.active.size(); ++i) {
        // A batched tween runs, so it stays; it is touched only when it moves.
        if (!s.slots[i].field) {
            Tween& t = *s.active[i];
            if (t.IsNested() || !t.IsActive()) {
                t.m_ListIndex = -1;
                if (!t.IsNested()) ended.push_back(std::move(s.active[i]));
                continue;
            }
        }
        if (kept != i) {
            s.active[kept] = std::move(s.active[i]);
            s.slots[kept] = s.slots[i];
            s.cold[kept] = s.cold[i];
            s.active[kept]->m_ListIndex = static_cast<int32_t>(kept);
        }
        ++kept;
    }
    s.active.resize(kept);
    s.slots.resize(kept);
    s.cold.resize(kept);
    for (auto& t : ended)
        t->Release();
}

void Tweens::NoteEnded() {
    S().stale = true;
}

void Tweens::Init() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Runtime::AddSystem(FramePhase::Tweens, [] { Tick(); });
    Runtime::AddResetHook([] { KillAll(false); });
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    return Create<Sequence>();
}

int64_t Tweens::ClockNs(bool unscaled) {
    const double seconds = unscaled ? Time::realtimeSinceStartup() : Time::time();
    return std::llround(seconds * 1e9);
}

void Tweens::Add(const std::shared_ptr<Tween>& tween) {
    Init();
    auto& s = S();
    tween->m_ListIndex = static_cast<int32_t>(s.active.size());
    s.active.push_back(tween);
    s.slots.emplace_back();
    s.cold.emplace_back();
}

void Tweens::Batch(size_t i) {
    auto& s = S();
    Tween& t = *s.active[i];
    if (!t.m_IsFloat || t.m_Batched || t.m_Killed || t.m_Nested || t.m_Paused || !t.m_Started ||
        t.m_HasOnUpdate || t.m_Completed || t.m_Completing || t.m_Guarded)
        return;
    auto& v = static_cast<FloatTweener&>(t);
    // A field tween is checked through its target, a setter's tween has none to check.
    const bool setter = !t.m_IsFloatField;
    if (setter ? (t.m_TargetKey || !v.m_Setter) : !t.m_TargetKey) return;
    const int64_t d = t.m_DurationNs;
    const int64_t local = t.m_PositionNs - t.m_DelayNs;
    const int64_t span = t.m_Loops >= 0 ? d * t.m_Loops : INT64_MAX;
    if (d <= 0 || local < 0 || local >= span) return;
    if (d >= kLongestNs || !Exact(s.now[0]) || !Exact(s.now[1])) return;

    // The owner's record: the one kept for this object, unless that object has gone and another
    // one took its place.
    int32_t owner = setter ? 0 : -1;
    if (setter) {
    } else if (auto it = s.ownerOf.find(t.m_TargetKey); it != s.ownerOf.end()) {
        const Owner& o = s.owners[static_cast<size_t>(it->second)];
        if (!o.ref.owner_before(t.m_Target) && !t.m_Target.owner_before(o.ref)) owner = it->second;
    }
    if (owner < 0) {
        if (s.freeOwners.empty()) {
            owner = static_cast<int32_t>(s.owners.size());
            s.owners.emplace_back();
            s.ownerStates.push_back(0);
        } else {
            owner = s.freeOwners.back();
            s.freeOwners.pop_back();
        }
        Owner& o = s.owners[static_cast<size_t>(owner)];
        o.ref = t.m_Target;
        o.component = t.m_TargetComponent;
        o.sceneObject = t.m_TargetSceneObject;
        s.ownerStates[static_cast<size_t>(owner)] = 0;
        s.ownerOf[t.m_TargetKey] = owner;
    }
    if (!setter) ++s.owners[static_cast<size_t>(owner)].refs;

    Slot& p = s.slots[i];
    Cold& c = s.cold[i];
    const int64_t loop = local / d;
    const bool yoyo = t.m_LoopType == LoopType::Yoyo;
    c.loopStart = local - local % d;
    c.span = span;
    c.param1 = t.m_EaseParam1;
    c.param2 = t.m_EaseParam2;
    c.ease = static_cast<uint8_t>(t.m_Ease);
    c.yoyo = yoyo;
    p.duration = static_cast<double>(d);
    p.from = v.m_From;
    p.change = v.m_End - v.m_From;
    p.owner = static_cast<uint32_t>(owner);
    p.flags = (t.m_IgnoreTimeScale ? kUnscaled : 0) | (yoyo && loop % 2 == 1 ? kMirror : 0) |
              (t.m_Ease != Ease::OutQuad ? kEased : 0) | (setter ? kSetter : 0);
    SetWithin0(p, local - c.loopStart - t.m_ClockNs);
    if (setter)
        p.setter = &v;
    else
        p.field = v.m_Field;
    t.m_Batched = true;
}

namespace {
// Where a batched tween stands: the clock it was last advanced to.
int64_t SlotClock(const State& s, size_t i) {
    const uint32_t kind = s.slots[i].flags & kUnscaled;
    return s.ticking && i < s.cursor ? s.now[kind] : s.before[kind];
}
}  // namespace

int64_t Tweens::BatchedPositionNs(const Tween& t) {
    const auto& s = S();
    const auto i = static_cast<size_t>(t.m_ListIndex);
    return SlotClock(s, i) + Within0(s.slots[i]) + s.cold[i].loopStart + t.m_DelayNs;
}

void Tweens::Unbatch(Tween& t) {
    auto& s = S();
    const auto i = static_cast<size_t>(t.m_ListIndex);
    Slot& p = s.slots[i];
    const int64_t clock = SlotClock(s, i);
    const int64_t loopStart = s.cold[i].loopStart;
    t.m_PositionNs = clock + Within0(p) + loopStart + t.m_DelayNs;
    t.m_ClockNs = clock;
    t.m_LoopStartNs = loopStart;
    t.m_LoopIndex = static_cast<int>(loopStart / t.m_DurationNs);
    const auto owner = static_cast<int32_t>(p.owner);
    Owner& o = s.owners[static_cast<size_t>(owner)];
    if (!(p.flags & kSetter) && --o.refs == 0) {
        if (auto it = s.ownerOf.find(t.m_TargetKey); it != s.ownerOf.end() && it->second == owner)
            s.ownerOf.erase(it);
        o = Owner{};
        s.freeOwners.push_back(owner);
    }
    p = Slot{};
    t.m_Batched = false;
}

void Tweens::CallSetter(FloatTweener& tween, float value) {
    try {
        tween.m_Setter(value);
    } catch (const std::exception& e) {
        Log::Error(std::string("[Tween] a tween threw and was killed: ") + e.what());
        tween.Drop();
    } catch (...) {
        Log::Error("[Tween] a tween threw and was killed");
        tween.Drop();
    }
}

// Tweener::StepWithin for a float tween, worked out in one piece: the most common tween.
inline bool Tweens::StepFloatField(FloatTweener& v, int64_t position) {
    const int64_t d = v.m_DurationNs;
    const int64_t local = position - v.m_DelayNs;
    const int64_t span = v.m_Loops >= 0 ? d * v.m_Loops : INT64_MAX;  // reaching it ends the tween
    // Every condition in one test, so that the usual step takes no branch for each.
    const unsigned plain = static_cast<unsigned>(v.m_Started) & static_cast<unsigned>(!v.m_HasOnUpdate) &
                           static_cast<unsigned>(local >= 0) & static_cast<unsigned>(d > 0) &
                           static_cast<unsigned>(local < span);
    if (!plain || !v.TargetAlive()) [[unlikely]]
        return false;
    v.m_PositionNs = position;
    // Before the end, so within a loop: LoopAt without its end case.
    int loop = v.m_LoopIndex;
    int64_t within = local - v.m_LoopStartNs;
    if (local < v.m_LoopStartNs || within >= d) [[unlikely]] {
        loop = static_cast<int>(local / d);
        within = local % d;
        v.m_LoopIndex = loop;
        v.m_LoopStartNs = local - within;
    }
    if (v.m_LoopType == LoopType::Yoyo && loop % 2 == 1) within = d - within;
    const float value =
        FloatTweener::Lerp(v.m_From, v.m_End, v.Eased(static_cast<double>(within) / static_cast<double>(d)));
    if (v.m_Field) {
        *v.m_Field = value;
    } else {
        v.m_Setter(value);  // which may end the tween
        if (v.m_Killed) return true;
    }
    v.m_Completed = false;
    return true;
}

inline bool Tweens::StepWithin(Tween& tween, int64_t position) {
    if (tween.m_IsFloat) return StepFloatField(static_cast<FloatTweener&>(tween), position);
    if (!tween.m_IsTweener) return false;
    auto& w = static_cast<Tweener&>(tween);
    return w.StepWithin(position, [&w](float eased) { w.Apply(eased); });
}

void Tweens::Tick() {
    auto& s = S();
    s.now[0] = ClockNs(false);
    s.now[1] = ClockNs(true);
    const int64_t scaled = s.now[0];
    const int64_t unscaled = s.now[1];
    ++s.epoch;
    s.cursor = 0;
    // Beyond the clocks the batch works exactly with, every tween takes the full step.
    const bool batchable = Exact(scaled) && Exact(unscaled);
    s.ticking = true;
    {
        Busy busy;
        // By index: tweens made by callbacks join the end of the list and take their first step (of
        // no time) in this same pass, so a tween of no duration ends on the frame it starts.
        for (size_t i = 0; i < s.active.size(); ++i) {
            // The tween itself, not its slot, tells: a tween out of the batch is read anyway.
            if (s.active[i]->m_Batched && batchable) {
                // A run of batched steps runs no code of the app, so the list stays as it is
                // meanwhile.
                i = StepBatch(s, i, scaled, unscaled);
                if (i == s.slots.size()) break;
            }
            s.cursor = i;
            // The list owns the tween until the pass ends; nothing is removed from it meanwhile.
            Tween* t = s.active[i].get();
            t->Unbatch();
            if (!t->IsActive() || t->IsNested()) continue;
            const int64_t now = t->m_IgnoreTimeScale ? unscaled : scaled;
            const int64_t delta = now - t->m_ClockNs;
            t->m_ClockNs = now;
            if (t->m_Paused) continue;
            const int64_t position = t->m_PositionNs + delta;
            try {
                if (!StepWithin(*t, position)) t->Goto(position);
            } catch (const std::exception& e) {
                Log::Error(std::string("[Tween] a tween threw and was killed: ") + e.what());
                t->Drop();
            } catch (...) {
                Log::Error("[Tween] a tween threw and was killed");
                t->Drop();
            }
            if (t->m_Completed) t->Drop();
            // The step may have run code of the app, which may have destroyed an owner.
            ++s.epoch;
            s.cursor = i + 1;
            if (t->m_IsFloat) Batch(i);
        }
        s.ticking = false;
        s.before[0] = scaled;
        s.before[1] = unscaled;
    }
    Compact();
}

int Tweens::KillMatching(const std::function<bool(const Tween&)>& match, bool complete) {
    auto& s = S();
    std::vector<std::shared_ptr<Tween>> hits;
    std::function<void(const std::shared_ptr<Tween>&)> visit = [&](const std::shared_ptr<Tween>& t) {
        if (!t->IsActive()) return;
        if (match(*t)) hits.push_back(t);
        if (auto seq = std::dynamic_pointer_cast<Sequence>(t))
            for (const auto& item : seq->m_Items)
                if (item.tween) visit(item.tween);
    };
    const auto snapshot = s.active;
    for (const auto& t : snapshot)
        if (!t->IsNested()) visit(t);
    int killed = 0;
    for (const auto& t : hits) {
        if (!t->IsActive()) continue;  // went with its sequence, or a callback killed it
        t->Kill(complete);
        ++killed;
    }
    Compact();
    return killed;
}

int Tweens::Kill(const std::shared_ptr<Object>& target, bool complete) {
    return Kill(target.get(), complete);
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillMatching([target](const Tween& t) { return t.HasTarget(target); }, complete);
}

int Tweens::Kill(const std::string& id, bool complete) {
    return KillMatching(
        [&id](const Tween& t) {
            const auto* text = std::get_if<std::string>(&t.id());
            return text && *text == id;
        },
        complete);
}

int Tweens::Kill(int64_t id, bool complete) {
    return KillMatching(
        [id](const Tween& t) {
            const auto* number = std::get_if<int64_t>(&t.id());
            return number && *number == id;
        },
        complete);
}

int Tweens::KillAll(bool complete) {
    return KillMatching([](const Tween&) { return true; }, complete);
}

size_t Tweens::ActiveCount() {
    size_t n = 0;
    for (const auto& t : S().active)
        n += (t->IsActive() && !t->IsNested()) ? 1 : 0;
    return n;
}

size_t Tweens::EndingCount() {
    size_t n = 0;
    for (const auto& t : S().active)
        n += (t->IsActive() && !t->IsNested() && t->loops() >= 0) ? 1 : 0;
    return n;
}

}  // namespace Engine::Tweening
