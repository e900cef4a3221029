#include "engine/tween/Tweens.h"

#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine::Tweening {
namespace {

struct State {
    bool hooked = false;
    int busy = 0;
    bool stale = false;  // the list holds tweens that ended or went into sequences
    std::vector<std::shared_ptr<Tween>> active;
};

State& S() {
    static State s;
    return s;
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
    std::erase_if(s.active, [&ended](const auto& t) {
        if (t->IsNested()) return true;
        if (t->IsActive()) return false;
        ended.push_back(t);
        return true;
    });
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
    S().active.push_back(tween);
}

// Tweener::StepWithin for a float tween that writes a field, worked out in one piece: the most
// common tween, and the one whose step is cheapest.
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
    *v.m_Field =
        FloatTweener::Lerp(v.m_From, v.m_End, v.Eased(static_cast<double>(within) / static_cast<double>(d)));
    v.m_Completed = false;
    return true;
}

inline bool Tweens::StepWithin(Tween& tween, int64_t position) {
    if (tween.m_IsFloatField) return StepFloatField(static_cast<FloatTweener&>(tween), position);
    if (!tween.m_IsTweener) return false;
    auto& w = static_cast<Tweener&>(tween);
    return w.StepWithin(position, [&w](float eased) { w.Apply(eased); });
}

void Tweens::Tick() {
    auto& s = S();
    const int64_t scaled = ClockNs(false);
    const int64_t unscaled = ClockNs(true);
    {
        Busy busy;
        // By index: tweens made by callbacks join the end of the list and take their first step (of
        // no time) in this same pass, so a tween of no duration ends on the frame it starts.
        for (size_t i = 0; i < s.active.size(); ++i) {
            {
                // A run of float field steps on the short path runs no code of the app, so the
                // list stays as it is meanwhile.
                const std::shared_ptr<Tween>* items = s.active.data();
                const size_t n = s.active.size();
                for (; i < n; ++i) {
                    Tween* t = items[i].get();
                    if (!t->m_IsFloatField || t->m_Killed || t->m_Nested || t->m_Paused) break;
                    const int64_t now = t->m_IgnoreTimeScale ? unscaled : scaled;
                    if (!StepFloatField(static_cast<FloatTweener&>(*t),
                                        t->m_PositionNs + (now - t->m_ClockNs)))
                        break;
                    t->m_ClockNs = now;
                }
                if (i == n) break;
            }
            // The list owns the tween until the pass ends; nothing is removed from it meanwhile.
            Tween* t = s.active[i].get();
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
        }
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

}  // namespace Engine::Tweening
