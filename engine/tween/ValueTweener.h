#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tweener.h"

namespace Engine::Tweening {

// A tween of a value read through a getter and written through a setter, or read and written in
// place (a field of an object that guards it, see Tweens::To): float, int32_t, uint64_t, Vector2,
// Vector3 or Color. The start is read when the tween starts (after its delay), so a tween that
// follows another one in a sequence starts where that one left the value. Whole numbers are
// rounded to the nearest at every step.
template <typename T>
class ValueTweener : public TweenOf<ValueTweener<T>, Tweener> {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweener(Getter getter, Setter setter, T end, float duration)
        : m_End(end), m_Getter(std::move(getter)), m_Setter(std::move(setter)) {
        this->SetDurationNs(Tween::SecondsToNs(duration));
        if constexpr (std::is_same_v<T, float>) this->m_IsFloat = true;
    }
    // Reads and writes `*field`, which must stay valid while the tween's target check passes.
    ValueTweener(T* field, T end, float duration) : m_Field(field), m_End(end) {
        this->SetDurationNs(Tween::SecondsToNs(duration));
        if constexpr (std::is_same_v<T, float>) {
            this->m_IsFloat = true;
            this->m_IsFloatField = field != nullptr;
        }
    }

    // From mode: the given end becomes the start, and the present value the end; the value jumps to
    // the start at once.
    std::shared_ptr<ValueTweener<T>> From() {
        if (!this->Started() && !this->Killed() && this->TargetAlive()) {
            const T present = Read();
            m_From = m_Relative ? Add(present, m_End) : m_End;
            m_End = present;
            m_Relative = false;
            m_HasStart = true;
            Write(m_From);
        }
        return Self();
    }
    // Starts at `start` instead of the value at the start; the value jumps there at once.
    std::shared_ptr<ValueTweener<T>> From(T start) {
        if (!this->Started() && !this->Killed() && this->TargetAlive()) {
            m_From = start;
            m_HasStart = true;
            Write(m_From);
        }
        return Self();
    }
    // Relative mode: the end is an offset from the start.
    std::shared_ptr<ValueTweener<T>> SetRelative(bool relative = true) {
        if (!this->Started() && !m_HasStart) m_Relative = relative;
        return Self();
    }

    T startValue() const { return m_From; }
    T endValue() const { return m_End; }

    static T Lerp(T a, T b, float t) {
        if constexpr (std::is_same_v<T, int32_t>) {
            const double v = std::round(static_cast<double>(a) + (static_cast<double>(b) - a) * t);
            return static_cast<int32_t>(std::clamp(v,
                                                   static_cast<double>(std::numeric_limits<int32_t>::min()),
                                                   static_cast<double>(std::numeric_limits<int32_t>::max())));
        } else if constexpr (std::is_same_v<T, uint64_t>) {
            const long double v = std::round(static_cast<long double>(a) +
                                             (static_cast<long double>(b) - static_cast<long double>(a)) * t);
            if (v <= 0) return 0;
            if (v >= static_cast<long double>(std::numeric_limits<uint64_t>::max()))
                return std::numeric_limits<uint64_t>::max();
            return static_cast<uint64_t>(v);
        } else if constexpr (std::is_same_v<T, Color>) {
            return Color::Lerp(a, b, t);
        } else {
            return a + (b - a) * t;
        }
    }

private:
    friend class Tweens;

    static T Add(T a, T b) {
        if constexpr (std::is_same_v<T, Color>) {
            return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
        } else {
            return a + b;
        }
    }

    std::shared_ptr<ValueTweener<T>> Self() { return this->template SharedAs<ValueTweener<T>>(); }

    T Read() const { return m_Field ? *m_Field : m_Getter(); }
    void Write(T value) {
        if (m_Field) {
            *m_Field = value;
        } else {
            m_Setter(value);
        }
    }

    bool Begin() override {
        if (!m_HasStart) {
            m_From = Read();
            m_HasStart = true;
        }
        if (m_Relative) {
            m_End = Add(m_From, m_End);
            m_Relative = false;
        }
        return true;
    }

    void Apply(float eased) override { Write(Lerp(m_From, m_End, eased)); }

    void Release() override {
        Tweener::Release();
        m_Getter = nullptr;
        m_Setter = nullptr;
    }

    // What every step reads comes first.
    T* m_Field = nullptr;
    T m_From{};
    T m_End{};
    Getter m_Getter;
    Setter m_Setter;
    bool m_HasStart = false;
    bool m_Relative = false;
};

extern template class ValueTweener<float>;
extern template class ValueTweener<int32_t>;
extern template class ValueTweener<uint64_t>;
extern template class ValueTweener<Vector2>;
extern template class ValueTweener<Vector3>;
extern template class ValueTweener<Color>;

using FloatTweener = ValueTweener<float>;
using Vector2Tweener = ValueTweener<Vector2>;
using Vector3Tweener = ValueTweener<Vector3>;
using ColorTweener = ValueTweener<Color>;

}  // namespace Engine::Tweening
