#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/LoopType.h"

namespace Engine::Tweening {

class Sequence;
class Tweens;

// What a tween is known by for Tweens::Kill: nothing, a text or a number.
using TweenId = std::variant<std::monostate, std::string, int64_t>;

// Base of every tween: a single value's tween (Tweener) or a timeline of tweens (Sequence).
//
// A tween runs on the engine's frame clock: it is created playing, and from the first frame after
// its creation (or the same frame's tween step, when it was created during a frame) it advances by
// the frame's scaled delta, or the unscaled one after SetIgnoreTimeScale. Its own timeline is the
// start delay, then `loops` times its duration. Once complete it is killed, so a handle to it reads
// as inactive. Durations, delays and times in sequences are kept to the microsecond, the clock to
// the nanosecond, so the stepped clock places a tween exactly.
//
// Callbacks: OnStart once, when the delay has passed; OnUpdate after every step that moved it;
// OnComplete when it reaches the end. A killed tween never calls back, and a tween whose target has
// been destroyed is dropped without calling back (and without touching the target).
//
// Defaults: no delay, one loop, ease OutQuad for a single value's tween, Linear for a sequence.
class Tween : public Object {
public:
    using Callback = std::function<void()>;

    ~Tween() override;

    // Settings. They return the tween, so they chain. Once a tween is in a sequence its delay and
    // loops are part of the sequence's timeline and SetDelay and SetLoops throw std::logic_error.
    std::shared_ptr<Tween> SetDelay(float seconds);
    // loops: how many times the duration runs, -1 for endlessly (inside a sequence -1 counts as 1).
    std::shared_ptr<Tween> SetLoops(int loops, LoopType type = LoopType::Restart);
    std::shared_ptr<Tween> SetEase(Ease ease);
    // The overshoot of a back ease, the amplitude of an elastic ease or the count of a flash ease.
    std::shared_ptr<Tween> SetEase(Ease ease, float overshootOrAmplitude);
    // The amplitude and period of an elastic ease.
    std::shared_ptr<Tween> SetEase(Ease ease, float amplitude, float period);
    std::shared_ptr<Tween> SetId(std::string id);
    std::shared_ptr<Tween> SetId(int64_t id);
    // The object Tweens::Kill(target) finds this tween by; shortcuts set it to what they animate.
    // A target that the engine destroys (or that is freed) stops the tween.
    std::shared_ptr<Tween> SetTarget(const std::shared_ptr<Object>& target);
    // true: advance on the unscaled clock, unaffected by the time scale.
    std::shared_ptr<Tween> SetIgnoreTimeScale(bool ignore = true);
    std::shared_ptr<Tween> OnStart(Callback callback);
    std::shared_ptr<Tween> OnUpdate(Callback callback);
    std::shared_ptr<Tween> OnComplete(Callback callback);

    // Stops the tween for good; with complete, it first jumps to the end (see Complete). Killing a
    // tween inside a sequence (with complete or not) takes it out of the sequence, whose timing
    // stays as it was.
    void Kill(bool complete = false);
    // Jumps to the end, firing on the way, in timeline order, every callback not fired yet, then
    // kills the tween. An endless tween ends its current loop. A tween inside a sequence is only
    // completed with its sequence; Complete on it does nothing.
    void Complete();
    // Pausing holds a running tween where it is; Play resumes it. They act on tweens that run on
    // their own (a sequence's tweens follow the sequence).
    void Pause();
    void Play();

    bool IsActive() const { return !m_Killed; }
    bool IsPlaying() const { return !m_Killed && !m_Paused; }
    bool IsComplete() const { return m_Completed; }
    bool IsNested() const { return m_Nested; }

    float delay() const;
    // One loop's length in seconds.
    float duration() const;
    // Delay plus every loop; -1 when endless.
    float fullDuration() const;
    // Time since the start, delay included.
    float elapsed() const;
    int loops() const { return m_Loops; }
    LoopType loopType() const { return m_LoopType; }
    Ease ease() const { return m_Ease; }
    const TweenId& id() const { return m_Id; }
    bool HasTarget(const Object* target) const { return target && m_TargetKey == target; }

protected:
    explicit Tween(Ease defaultEase);

    // Called once, when the delay has passed and before the first value is written (the target is
    // alive then); false when the tween cannot run, which drops it.
    virtual bool Begin() { return true; }
    // Writes the state at `local` nanoseconds after the delay (0 .. loops x duration).
    virtual void Render(int64_t local) = 0;
    // Puts the tween back to its start without callbacks (a restarting sequence rewinds its items).
    virtual void Rewind();
    // Marks everything inside as killed too.
    virtual void OnKilled() {}
    // Lets go of the callbacks (and whatever they hold) of a tween that has ended, once no tween
    // code runs, so that a callback holding its own tween does not keep it alive for ever.
    virtual void Release();

    // Moves to `position` nanoseconds on the tween's own timeline, delay included, firing what it
    // crosses. The frame step calls it for tweens that run on their own, a sequence for its items.
    void Goto(int64_t position);
    // False once the target, or the object whose field the tween writes, is gone or destroyed.
    bool TargetAlive() const {
        if (m_Guarded && m_Guard.expired()) [[unlikely]]
            return false;
        if (!m_TargetKey) return true;
        if (m_Target.expired()) [[unlikely]]
            return false;
        if (m_TargetComponent && m_TargetComponent->IsDestroyed()) [[unlikely]]
            return false;
        if (m_TargetSceneObject && m_TargetSceneObject->IsDestroyed()) [[unlikely]]
            return false;
        return true;
    }
    // The eased share of the change at share t of a loop.
    float Eased(double t) const {
        return Easing::Evaluate(m_Ease, static_cast<float>(t), m_EaseParam1, m_EaseParam2);
    }
    // The loop at `local` and the position within it, 0 .. duration (mirrored on the odd loops of a
    // yoyo); past the last loop, the last loop's end.
    void LoopAt(int64_t local, int& loop, int64_t& within) const;
    int64_t DurationNs() const { return m_DurationNs; }
    int64_t DelayNs() const { return m_DelayNs; }
    // Delay plus every loop, in nanoseconds; -1 when endless.
    int64_t FullNs() const { return m_Loops < 0 ? -1 : m_DelayNs + m_DurationNs * m_Loops; }
    bool Started() const { return m_Started; }
    void SetDurationNs(int64_t ns) {
        m_DurationNs = ns;
        m_LoopStartNs = kNoLoop;
    }
    // The tween writes into memory that lives only as long as `owner`: it stops, without touching
    // it, once the owner is gone.
    void GuardBy(const std::shared_ptr<const Object>& owner) {
        m_Guard = owner;
        m_GuardKey = owner.get();
        m_Guarded = m_GuardKey != m_TargetKey;  // a target checks itself
    }
    // Seconds (kept to the microsecond) as nanoseconds, 0 for negative times.
    static int64_t SecondsToNs(float seconds);
    void Fire(const Callback& callback, const char* tag);
    bool Killed() const { return m_Killed; }

private:
    friend class Sequence;
    friend class Tweener;
    friend class Tweens;
    template <typename T>
    friend class ValueTweener;

    static constexpr int64_t kNoLoop = INT64_MAX;

    void Drop();
    void MarkNested();
    // A float tween that Tweens steps in its batch keeps its running state there; anything
    // that reads or changes that state takes it back first (see Tweens::Unbatch).
    void Unbatch() {
        if (m_Batched) [[unlikely]]
            LeaveBatch();
    }
    void LeaveBatch();

    // What every step reads comes first, so that it shares cache lines.
    int64_t m_PositionNs = 0;
    int64_t m_ClockNs = 0;  // the clock reading the tween was last advanced to (running on its own)
    int64_t m_DelayNs = 0;
    int64_t m_DurationNs = 0;
    // The loop LoopAt found last and where it starts, so that the next step in the same loop
    // needs no division.
    mutable int64_t m_LoopStartNs = kNoLoop;
    mutable int m_LoopIndex = 0;
    int m_Loops = 1;
    float m_EaseParam1;      // the ease's parameter; Easing::DefaultParameter when none was given
    float m_EaseParam2 = 0;  // the elastic period; 0 for the curve's own
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease;
    bool m_Started = false;
    bool m_Completed = false;
    bool m_Killed = false;
    bool m_Paused = false;
    bool m_Nested = false;
    bool m_IgnoreTimeScale = false;
    bool m_HasOnUpdate = false;   // read every step, unlike the callback itself
    bool m_Completing = false;    // inside Complete
    bool m_IsTweener = false;     // a Tweener, whose plain steps take a short path
    bool m_IsFloat = false;       // a float ValueTweener
    bool m_IsFloatField = false;  // a float tween that writes a field in place
    bool m_Guarded = false;
    bool m_Batched = false;               // stepped in Tweens' batch, which holds its position meanwhile
    int32_t m_ListIndex = -1;             // where it sits in Tweens' list of tweens that run on their own
    const Object* m_TargetKey = nullptr;  // identity only, never dereferenced
    const Object* m_GuardKey = nullptr;   // identity only, never dereferenced
    std::weak_ptr<const Object> m_Guard;
    const Component* m_TargetComponent = nullptr;      // read only while m_Target is alive
    const SceneObject* m_TargetSceneObject = nullptr;  // read only while m_Target is alive
    std::weak_ptr<Object> m_Target;
    Callback m_OnUpdate, m_OnStart, m_OnComplete;
    TweenId m_Id;
};

inline void Tween::LoopAt(int64_t local, int& loop, int64_t& within) const {
    const int64_t d = m_DurationNs;
    if (d <= 0) {
        loop = m_Loops > 0 ? m_Loops - 1 : 0;
        within = 0;
        return;
    }
    if (m_Loops > 0 && local >= d * m_Loops) {
        loop = m_Loops - 1;
        within = d;
    } else if (local >= m_LoopStartNs && local - m_LoopStartNs < d) {
        loop = m_LoopIndex;
        within = local - m_LoopStartNs;
    } else {
        loop = static_cast<int>(local / d);
        within = local % d;
        m_LoopIndex = loop;
        m_LoopStartNs = local - within;
    }
    if (m_LoopType == LoopType::Yoyo && loop % 2 == 1) within = d - within;
}

// The settings of Tween again, returning the concrete kind, so that chains keep it.
template <typename TSelf, typename TBase>
class TweenOf : public TBase {
public:
    using TBase::TBase;
    std::shared_ptr<TSelf> SetDelay(float seconds) { return Self(TBase::SetDelay(seconds)); }
    std::shared_ptr<TSelf> SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Self(TBase::SetLoops(loops, type));
    }
    std::shared_ptr<TSelf> SetEase(Ease ease) { return Self(TBase::SetEase(ease)); }
    std::shared_ptr<TSelf> SetEase(Ease ease, float overshootOrAmplitude) {
        return Self(TBase::SetEase(ease, overshootOrAmplitude));
    }
    std::shared_ptr<TSelf> SetEase(Ease ease, float amplitude, float period) {
        return Self(TBase::SetEase(ease, amplitude, period));
    }
    std::shared_ptr<TSelf> SetId(std::string id) { return Self(TBase::SetId(std::move(id))); }
    std::shared_ptr<TSelf> SetId(int64_t id) { return Self(TBase::SetId(id)); }
    std::shared_ptr<TSelf> SetTarget(const std::shared_ptr<Object>& target) {
        return Self(TBase::SetTarget(target));
    }
    std::shared_ptr<TSelf> SetIgnoreTimeScale(bool ignore = true) {
        return Self(TBase::SetIgnoreTimeScale(ignore));
    }
    std::shared_ptr<TSelf> OnStart(Tween::Callback c) { return Self(TBase::OnStart(std::move(c))); }
    std::shared_ptr<TSelf> OnUpdate(Tween::Callback c) { return Self(TBase::OnUpdate(std::move(c))); }
    std::shared_ptr<TSelf> OnComplete(Tween::Callback c) { return Self(TBase::OnComplete(std::move(c))); }

private:
    static std::shared_ptr<TSelf> Self(const std::shared_ptr<Tween>& t) {
        return std::static_pointer_cast<TSelf>(t);
    }
};

}  // namespace Engine::Tweening
