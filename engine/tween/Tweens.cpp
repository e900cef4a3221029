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
    if (s.busy > 0) return;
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

void Tweens::Tick() {
    auto& s = S();
    const int64_t scaled = ClockNs(false);
    const int64_t unscaled = ClockNs(true);
    {
        Busy busy;
        // By index: tweens made by callbacks join the end of the list and take their first step (of
        // no time) in this same pass, so a tween of no duration ends on the frame it starts.
        for (size_t i = 0; i < s.active.size(); ++i) {
            // The list owns the tween until the pass ends; nothing is removed from it meanwhile.
            Tween* t = s.active[i].get();
            if (!t->IsActive() || t->IsNested()) continue;
            const int64_t now = t->m_IgnoreTimeScale ? unscaled : scaled;
            const int64_t delta = now - t->m_ClockNs;
            t->m_ClockNs = now;
            if (t->m_Paused) continue;
            try {
                t->Goto(t->m_PositionNs + delta);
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
