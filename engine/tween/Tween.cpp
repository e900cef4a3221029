/*
 * Carries a tween along its own timeline, the delay first and then the loops, and ends it. Goto
 * clamps a requested position, begins the tween once the delay has passed, renders and fires the
 * callbacks; Complete is a Goto to the full length followed by Drop. While a tween is batched its
 * position is kept in Tweens, so code here that changes what a step depends on calls Unbatch
 * first. Callbacks can kill the tween or destroy its target, so Goto checks again after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweening {
namespace {

float ToSeconds(int64_t ns) {
    // Divided as a double, because a float holds whole nanoseconds exactly only up to 2^24, about
    // 16.8 ms.
    return static_cast<float>(static_cast<double>(ns) / 1e9);
}

}  // namespace

// The clock is read here, so time before the creation does not count; it is the scaled one,
// matching the default of m_IgnoreTimeScale.
Tween::Tween(Ease defaultEase)
    : m_ClockNs(Tweens::ClockNs(false)),
      m_EaseParam1(Easing::DefaultParameter(defaultEase)),
      m_Ease(defaultEase) {}

Tween::~Tween() = default;

// To the microsecond: a float such as 0.3f is a little off the decimal time it was written as, and
// whole microseconds give that time back exactly.
int64_t Tween::SecondsToNs(float seconds) {
    // 0.3f is about 0.300000012, which gives 300000.012 microseconds, rounds to 300000 and becomes
    // 300000000 ns.
    return std::max<int64_t>(0, std::llround(static_cast<double>(seconds) * 1e6) * 1000);
}

namespace {
void CheckTimingOpen(bool nested) {
    if (nested) throw std::logic_error("[Tween] a tween inside a sequence cannot change its timing");
}
}  // namespace

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    CheckTimingOpen(m_Nested);
    Unbatch();
    m_DelayNs = SecondsToNs(seconds);
    return SharedAs<Tween>();
}

std::shared_ptr<Tween> Tween::SetLoops(int loops, LoopType type) {
    CheckTimingOpen(m_Nested);
    Unbatch();
    // Zero loops become one, and any negative count becomes -1, which FullNs reports as endless.
    m_Loops = loops < 0 ? -1 : std::max(1, loops);
    m_LoopType = type;
    return SharedAs<Tween>();
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    Unbatch();
    m_Ease = ease;
    // Both parameters are reset, so none given for an earlier ease carries over.
    m_EaseParam1 = Easing::DefaultParameter(ease);
    m_EaseParam2 = 0;
    return SharedAs<Tween>();
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    Unbatch();
    m_Ease = ease;
    m_EaseParam1 = overshootOrAmplitude;
    m_EaseParam2 = 0;
    return SharedAs<Tween>();
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease, float amplitude, float period) {
    Unbatch();
    m_Ease = ease;
    m_EaseParam1 = amplitude;
    m_EaseParam2 = period;
    return SharedAs<Tween>();
}

std::shared_ptr<Tween> Tween::SetId(std::string id) {
    m_Id = std::move(id);
    return SharedAs<Tween>();
}

std::shared_ptr<Tween> Tween::SetId(int64_t id) {
    m_Id = id;
    return SharedAs<Tween>();
}

std::shared_ptr<Tween> Tween::SetTarget(const std::shared_ptr<Object>& target) {
    Unbatch();
    m_TargetKey = target.get();
    m_Target = target;
    // GuardBy may have run before this, so the flag is worked out again for the new target.
    m_Guarded = m_GuardKey && m_GuardKey != m_TargetKey;
    // The casts are done once here, so TargetAlive can test for destruction at each step without
    // one.
    m_TargetComponent = dynamic_cast<const Component*>(target.get());
    m_TargetSceneObject = dynamic_cast<const SceneObject*>(target.get());
    return SharedAs<Tween>();
}

std::shared_ptr<Tween> Tween::SetIgnoreTimeScale(bool ignore) {
    if (ignore != m_IgnoreTimeScale) {
        Unbatch();
        // Re-read the clock the tween now follows, so the switch neither skips nor repeats time.
        m_IgnoreTimeScale = ignore;
        m_ClockNs = Tweens::ClockNs(ignore);
    }
    return SharedAs<Tween>();
}

std::shared_ptr<Tween> Tween::OnStart(Callback callback) {
    m_OnStart = std::move(callback);
    return SharedAs<Tween>();
}

std::shared_ptr<Tween> Tween::OnUpdate(Callback callback) {
    Unbatch();
    m_OnUpdate = std::move(callback);
    // StepWithin and Goto test this flag instead of the callback, so the two must change together.
    m_HasOnUpdate = static_cast<bool>(m_OnUpdate);
    return SharedAs<Tween>();
}

std::shared_ptr<Tween> Tween::OnComplete(Callback callback) {
    m_OnComplete = std::move(callback);
    return SharedAs<Tween>();
}

void Tween::Kill(bool complete) {
    if (m_Killed) return;
    // A nested tween skips completion and is dropped where it stands.
    if (complete && !m_Nested) {
        Complete();
        return;
    }
    Drop();
}

void Tween::Complete() {
    // A callback fired on the way (OnUpdate, say) may ask again; the first call finishes the job.
    if (m_Killed || m_Nested || m_Completing) return;
    m_Completing = true;
    // This must come before m_PositionNs is read below, since the batch holds the current
    // position.
    Unbatch();
    // A callback may let go of the last handle; this one keeps the tween alive until Drop has run.
    auto keep = SharedAs<Tween>();
    Tweens::Busy busy;
    if (m_Loops < 0) {
        // Endless: end with the loop that runs now.
        const int64_t local = std::max<int64_t>(0, m_PositionNs - m_DelayNs);
        // With 2 s loops and 5 s played, 5 / 2 + 1 gives 3 loops, so the end lies at 6 s.
        m_Loops = m_DurationNs > 0 ? static_cast<int>(local / m_DurationNs) + 1 : 1;
    }
    Goto(FullNs());
    Drop();
}

void Tween::Pause() {
    Unbatch();
    m_Paused = true;
}

void Tween::Play() {
    if (m_Paused) {
        m_Paused = false;
        m_ClockNs = Tweens::ClockNs(m_IgnoreTimeScale);  // time paused does not count
    }
}

float Tween::delay() const {
    return ToSeconds(m_DelayNs);
}
float Tween::duration() const {
    return ToSeconds(m_DurationNs);
}
float Tween::fullDuration() const {
    const int64_t full = FullNs();
    // The endless mark is returned as it is; converted, -1 would read as a billionth of a second.
    return full < 0 ? -1.0f : ToSeconds(full);
}
float Tween::elapsed() const {
    return ToSeconds(m_Batched ? Tweens::BatchedPositionNs(*this) : m_PositionNs);
}

void Tween::Release() {
    m_OnStart = nullptr;
    m_OnUpdate = nullptr;
    m_HasOnUpdate = false;
    m_OnComplete = nullptr;
}

void Tween::Drop() {
    if (m_Killed) return;
    Unbatch();
    // Set before OnKilled, so a Kill or Drop reached from there returns at once.
    m_Killed = true;
    Tweens::NoteEnded();
    OnKilled();
}

void Tween::MarkNested() {
    Unbatch();
    m_Nested = true;
    Tweens::NoteEnded();  // it leaves the list of tweens that run on their own
}

void Tween::LeaveBatch() {
    Tweens::Unbatch(*this);
}

void Tween::Fire(const Callback& callback, const char* tag) {
    if (!callback || m_Killed) return;
    Callback copy = callback;  // the callback may replace itself
    Runtime::Guarded(tag, copy);
}

void Tween::Rewind() {
    Unbatch();
    m_PositionNs = 0;
    m_Completed = false;
    // m_Started stays true, so a replay runs neither Begin nor OnStart again; a tween that never
    // started has written nothing to put back.
    if (m_Started && !m_Killed && TargetAlive()) Render(0);
}

void Tween::Goto(int64_t position) {
    if (m_Killed) return;
    Unbatch();
    if (!TargetAlive()) {
        Drop();
        return;
    }
    const int64_t full = FullNs();
    position = std::max<int64_t>(0, position);
    // With a 1 s delay and three 2 s loops the full length is 7 s: a request for 7.4 s stops at 7
    // s and renders 6 s.
    if (full >= 0) position = std::min(position, full);
    m_PositionNs = position;
    if (position < m_DelayNs) {
        // Only a sequence running backwards takes a started tween back into its delay.
        if (m_Started) {
            m_Completed = false;
            Render(0);
        }
        return;
    }
    if (!m_Started) {
        // Set before Begin and OnStart, so a Goto made from within either does not start the tween
        // twice.
        m_Started = true;
        if (!Begin()) {
            Drop();
            return;
        }
        Fire(m_OnStart, "[Tween] OnStart");
        if (m_Killed) return;
        // The start callback may have destroyed the target.
        if (!TargetAlive()) {
            Drop();
            return;
        }
    }
    Render(position - m_DelayNs);
    if (m_Killed) return;
    if (m_HasOnUpdate) {
        Fire(m_OnUpdate, "[Tween] OnUpdate");
        if (m_Killed) return;
    }
    if (full >= 0 && position >= full) {
        // Staying at the end fires OnComplete only once; moving back before it clears the flag, so
        // reaching it again fires again.
        if (!m_Completed) {
            m_Completed = true;
            Fire(m_OnComplete, "[Tween] OnComplete");
        }
    } else {
        m_Completed = false;
    }
}

}  // namespace Engine::Tweening
