#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTweener.h"

namespace Engine::Tweening {

// The running tweens, advanced once a frame by the engine after OnLateFrame, and the operations on
// all of them. Tweens are never recycled: a handle stays valid (and reads as inactive) after its
// tween has ended. The engine's reset kills every tween without calling back.
//
// Every tween that names no ease uses Ease::OutQuad, except sequences, whose timeline is Linear.
class Tweens {
public:
    // Hooks the tween step into the frame loop and the engine's reset. Creating a tween does it
    // too; the app calls it once at start-up.
    static void Init();

    // A tween of any value through a getter and a setter (float, int32_t, uint64_t, Vector2,
    // Vector3, Color), from the value at its start to `end`.
    template <typename T>
    static std::shared_ptr<ValueTweener<T>> To(std::function<T()> getter, std::function<void(T)> setter,
                                               T end, float duration) {
        return Create<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration);
    }

    // The same for a field that the tween reads and writes directly, the cheap way for a value
    // with nothing to do on a change. The field belongs to `owner` (or lives as long as it does),
    // which becomes the tween's target: once the owner is gone, or destroyed by the engine, the
    // tween stops without touching the field.
    template <typename T, typename TOwner>
    static std::shared_ptr<ValueTweener<T>> To(const std::shared_ptr<TOwner>& owner, T* field, T end,
                                               float duration) {
        static_assert(std::is_base_of_v<Object, TOwner>, "a field's owner derives from Engine::Object");
        if (!owner || !field) throw std::invalid_argument("[Tween] a field tween needs its field and owner");
        auto tween = Make<ValueTweener<T>>(field, end, duration);
        tween->GuardBy(owner);
        tween->SetTarget(owner);
        Add(tween);
        return tween;
    }

    static std::shared_ptr<Sequence> NewSequence();

    // Makes a tween of a kind and starts it running.
    template <typename TTween, typename... Args>
    static std::shared_ptr<TTween> Create(Args&&... args) {
        auto tween = Make<TTween>(std::forward<Args>(args)...);
        Add(tween);
        return tween;
    }

    // Kill every tween of a target, with an id, or all of them, also those inside sequences (which
    // leave their sequences); with complete, a tween that runs on its own completes first. They
    // return how many tweens were killed.
    static int Kill(const std::shared_ptr<Object>& target, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string(id), complete); }
    static int Kill(int64_t id, bool complete = false);
    static int KillAll(bool complete = false);

    // Tweens that run on their own and have not ended (those inside sequences not counted).
    static size_t ActiveCount();
    // The active ones that end by themselves (no endless loop): what is still moving on screen.
    static size_t EndingCount();

    // The clock tweens follow, in nanoseconds: scaled time, or unscaled.
    static int64_t ClockNs(bool unscaled);

private:
    friend class Tween;
    friend struct SetterSteps;

    // Marks tween code running (a step, a Complete), during which ended tweens stay in the list.
    struct Busy {
        Busy();
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

    static void Add(const std::shared_ptr<Tween>& tween);
    static void Tick();
    // The short path of the frame step (see Tweener::StepWithin); false when it needs Goto.
    static bool StepWithin(Tween& tween, int64_t position);
    static bool StepFloatField(FloatTweener& tween, int64_t position);
    static void Compact();
    // The batch: float field tweens in their plain run (started, before their end, no update
    // callback, not paused, guarded by their target alone), and float setter tweens in theirs with
    // no target or guard, step from a dense record kept beside the list, without touching the
    // tween's own state (a setter's tween is read for its setter alone). Batch moves the tween at list index
    // i in when it qualifies; Unbatch writes its state back into the tween, which takes the full step again.
    static void Batch(size_t i);
    static void Unbatch(Tween& tween);
    static int64_t BatchedPositionNs(const Tween& tween);
    // A batched setter's call, guarded as the full step guards it.
    static void CallSetter(FloatTweener& tween, float value);
    static const void* SetterAddress(const FloatTweener& tween) { return &tween.m_Setter; }
    // A tween has ended or gone into a sequence: the list has something to drop.
    static void NoteEnded();
    static int KillMatching(const std::function<bool(const Tween&)>& match, bool complete);
};

}  // namespace Engine::Tweening
