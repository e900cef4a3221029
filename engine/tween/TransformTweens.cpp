/*
 * Makes ready-to-play tweens for transforms and UI rectangles. Single values such as a position, a
 * scale or one axis go through ValueOf with a getter and a setter, while rotations, punches and
 * shakes have their own Tweener classes, created through Run. Both paths reject a null target
 * first, work on a raw pointer and bind the shared pointer as the tween's target. The Tweener
 * classes read the starting state in Begin, and Apply computes each new state from it, not from
 * the previous step, so rounding errors do not build up.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweening {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

using Detail::ValueOf;

// Serves both Transform and RectTransform. Callers use it before creating a tween, so a null
// target throws and leaves no half-made tween behind.
template <typename T>
T* Checked(const std::shared_ptr<T>& p) {
    return Detail::RequireTarget(p, "[Tween] a transform tween needs a transform");
}

// For unit quaternions this is the cosine of half the angle of the turn between them, and negative
// when the two lie in opposite halves.
float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Along the great arc from a to b; t outside [0, 1] goes on along it (overshooting eases).
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    // Rounding can push the product of two unit quaternions slightly past 1, where acos would give
    // NaN.
    const float cosine = std::clamp(Dot(a, b), -1.0f, 1.0f);
    float wa, wb;
    // For nearly equal rotations (a turn under about 3.6 degrees) the sine below gets close to 0,
    // so plain linear weights replace the division.
    if (cosine > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        const float angle = std::acos(cosine);
        const float s = std::sin(angle);
        // At t = 0.5 and an angle of 60 degrees both weights are sin 30 / sin 60, about 0.577.
        // Past t = 1 the first weight turns negative, which carries the turn beyond b.
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    // The linear weights give a quaternion slightly shorter than 1, so the result is brought back
    // to unit length.
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

// The transform tweens below read and write a transform that the tween's target check keeps alive
// (a destroyed or freed target stops the tween before they run).

class RotateToTweener : public Tweener {
public:
    RotateToTweener(Transform* t, Vector3 euler, float duration)
        : m_Transform(t), m_End(Quaternion::Euler(euler)) {
        SetDurationNs(SecondsToNs(duration));
    }

private:
    bool Begin() override {
        // Read at the beginning and not in the constructor, so a tween that waits its turn starts
        // from the rotation the transform has by then. The sign choice below also keeps the cosine
        // in Slerp from being negative, and so its angle at 90 degrees or less, away from the
        // other point where the sine vanishes.
        m_Start = m_Transform->localRotation();
        // q and -q are the same rotation: take the one nearer the start, so the turn is the short one.
        if (Dot(m_Start, m_End) < 0) m_End = {-m_End.x, -m_End.y, -m_End.z, -m_End.w};
        return true;
    }
    void Apply(float eased) override { m_Transform->SetLocalRotation(Slerp(m_Start, m_End, eased)); }

    Transform* m_Transform;
    Quaternion m_Start, m_End;
};

// Scales the Euler angles instead of blending between two orientations, so turns of more than 180
// degrees are kept: 720 about z makes two full turns, and a quarter of the way it stands at 180.
class RotateByTweener : public Tweener {
public:
    RotateByTweener(Transform* t, Vector3 euler, float duration) : m_Transform(t), m_By(euler) {
        SetDurationNs(SecondsToNs(duration));
    }

private:
    bool Begin() override {
        m_Start = m_Transform->localRotation();
        return true;
    }
    void Apply(float eased) override {
        m_Transform->SetLocalRotation(m_Start * Quaternion::Euler(m_By * eased));
    }

    Transform* m_Transform;
    Vector3 m_By;
    Quaternion m_Start;
};

// Share of the punch at share t of the way: waves that shrink to nothing at the end, the swings back
// past the start scaled by elasticity.
float PunchShare(float t, int vibrato, float elasticity) {
    // The exact 0 at and beyond both ends brings the transform back to its start value, and an
    // ease that overshoots adds no further swing.
    if (t <= 0 || t >= 1) return 0;
    const float waves = static_cast<float>(std::max(1, vibrato));
    // With one wave and elasticity 0.5, t = 0.25 gives 0.75, while t = 0.75 gives -0.25, halved to
    // -0.125. Elasticity 0 removes the swings back altogether.
    float share = std::sin(2 * std::numbers::pi_v<float> * waves * t) * (1 - t);
    if (share < 0) share *= std::clamp(elasticity, 0.0f, 1.0f);
    return share;
}

// One class for both punches: m_Scale decides whether the scale or the local position is read in
// Begin and written in Apply, and the two must agree.
class PunchTweener : public Tweener {
public:
    PunchTweener(Transform* t, bool scale, Vector3 punch, float duration, int vibrato, float elasticity)
        : m_Transform(t), m_Scale(scale), m_Punch(punch), m_Vibrato(vibrato), m_Elasticity(elasticity) {
        SetDurationNs(SecondsToNs(duration));
    }

private:
    bool Begin() override {
        // This is the resting value as well as the starting one, so a punch begun while something
        // else is moving the transform settles on the value found at that moment.
        m_Start = m_Scale ? m_Transform->localScale() : m_Transform->localPosition();
        return true;
    }
    void Apply(float eased) override {
        // The eased progress drives both the waves and their fading. Under OutQuad half the time
        // is already 0.75 of the way, so the swings crowd towards the beginning.
        const Vector3 v = m_Start + m_Punch * PunchShare(eased, m_Vibrato, m_Elasticity);
        if (m_Scale) {
            m_Transform->SetLocalScale(v);
        } else {
            m_Transform->SetLocalPosition(v);
        }
    }

    Transform* m_Transform;
    bool m_Scale;
    Vector3 m_Punch;
    int m_Vibrato;
    float m_Elasticity;
    Vector3 m_Start;
};

// Draws a random path of offsets once in Begin, and Apply then walks along it, so the same
// progress gives the same offset until Begin draws a new path. m_Rotation picks what is shaken.
class ShakeTweener : public Tweener {
public:
    ShakeTweener(Transform* t, bool rotation, float duration, float strength, int vibrato, float randomness,
                 bool snapping, bool fadeOut)
        : m_Transform(t),
          m_Rotation(rotation),
          m_Strength(strength),
          m_Vibrato(vibrato),
          m_Randomness(randomness),
          m_Snapping(snapping),
          m_FadeOut(fadeOut) {
        SetDurationNs(SecondsToNs(duration));
    }

private:
    bool Begin() override {
        m_StartPosition = m_Transform->localPosition();
        m_StartRotation = m_Transform->localRotation();
        // Rest, the random offsets, rest again.
        const int n = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_Vibrato) * duration())));
        // Vibrato is a rate, so 10 with a duration() of 0.5 makes 5 offsets, and at least one is
        // made however short the tween. With the two rest points the list has n + 2 entries, never
        // fewer than 3.
        m_Points.assign(1, Vector3::zero());
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 0; i < n; ++i) {
            // Each offset points roughly opposite the one before. Randomness 0 shakes along a
            // single line; 90 lets the new direction fall anywhere from 90 to 270 degrees away.
            if (i > 0) angle += 180.0f + Random::Range(-m_Randomness, m_Randomness);
            // Strength 1 with 4 offsets fades as 1, 0.75, 0.5, 0.25. The last is not yet 0, so the
            // closing rest point does the remaining way.
            const float size =
                m_FadeOut ? m_Strength * (1.0f - static_cast<float>(i) / static_cast<float>(n)) : m_Strength;
            m_Points.push_back({std::cos(angle * kDegToRad) * size, std::sin(angle * kDegToRad) * size, 0});
        }
        m_Points.push_back(Vector3::zero());
        return true;
    }
    void Apply(float eased) override {
        const float segments = static_cast<float>(m_Points.size() - 1);
        // An overshooting ease would otherwise point outside the list.
        const float x = std::clamp(eased, 0.0f, 1.0f) * segments;
        // At progress 1, x equals the number of segments. With 6 points that is 5, and the limit
        // keeps i at 4 so that i + 1 exists; the blend is then 1 and gives the final rest point.
        const size_t i = std::min(static_cast<size_t>(x), m_Points.size() - 2);
        Vector3 offset = Vector3::Lerp(m_Points[i], m_Points[i + 1], x - static_cast<float>(i));
        // The offset is rounded, not the resulting position, so a start at 0.3 stays on a grid
        // shifted by 0.3. Offsets smaller than 0.5 become 0.
        if (m_Snapping) offset = {std::round(offset.x), std::round(offset.y), 0};
        if (m_Rotation) {
            // The x offset turns about z; the shake stays in the plane of the screen.
            m_Transform->SetLocalRotation(m_StartRotation * Quaternion::Euler(0, 0, offset.x));
        } else {
            m_Transform->SetLocalPosition(m_StartPosition + offset);
        }
    }

    Transform* m_Transform;
    bool m_Rotation;
    float m_Strength;
    int m_Vibrato;
    float m_Randomness;
    bool m_Snapping;
    bool m_FadeOut;
    Vector3 m_StartPosition;
    Quaternion m_StartRotation;
    std::vector<Vector3> m_Points;
};

// The raw pointer given to the tweener and the target set afterwards come from the same shared
// pointer. The target has to be set here, because the tweener classes do not check that their
// transform still exists.
template <typename TTweener, typename... Args>
std::shared_ptr<Tweener> Run(const std::shared_ptr<Transform>& transform, Args&&... args) {
    auto tween = Tweens::Create<TTweener>(Checked(transform), std::forward<Args>(args)...);
    tween->SetTarget(transform);
    return tween;
}

}  // namespace

// The lambdas hold the raw pointer, so they do not become owners of the rectangle.
std::shared_ptr<Vector2Tweener> MoveAnchored(const std::shared_ptr<UI::RectTransform>& rect, Vector2 to,
                                             float duration) {
    auto* r = Checked(rect);
    return ValueOf<Vector2>(
        rect, [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to,
        duration);
}

std::shared_ptr<FloatTweener> MoveAnchoredX(const std::shared_ptr<UI::RectTransform>& rect, float to,
                                            float duration) {
    auto* r = Checked(rect);
    return ValueOf<float>(
        rect, [r] { return r->anchoredPosition().x; },
        [r](float x) {
            // The other coordinate is read afresh at every step and not remembered, so
            // MoveAnchoredX and MoveAnchoredY can run on one rectangle together without undoing
            // each other.
            r->SetAnchoredPosition({x, r->anchoredPosition().y});
        },
        to, duration);
}

std::shared_ptr<FloatTweener> MoveAnchoredY(const std::shared_ptr<UI::RectTransform>& rect, float to,
                                            float duration) {
    auto* r = Checked(rect);
    return ValueOf<float>(
        rect, [r] { return r->anchoredPosition().y; },
        [r](float y) {
            r->SetAnchoredPosition({r->anchoredPosition().x, y});
        },
        to, duration);
}

std::shared_ptr<Vector3Tweener> MoveLocal(const std::shared_ptr<Transform>& transform, Vector3 to,
                                          float duration) {
    auto* t = Checked(transform);
    return ValueOf<Vector3>(
        transform, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to,
        duration);
}

std::shared_ptr<FloatTweener> MoveLocalX(const std::shared_ptr<Transform>& transform, float to,
                                         float duration) {
    auto* t = Checked(transform);
    return ValueOf<float>(
        transform, [t] { return t->localPosition().x; },
        [t](float x) {
            // As with the anchored moves, y and z are taken as they are now, so separate tweens
            // can drive separate axes. A MoveLocal running at the same time would still write all
            // three.
            Vector3 p = t->localPosition();
            t->SetLocalPosition({x, p.y, p.z});
        },
        to, duration);
}

std::shared_ptr<FloatTweener> MoveLocalY(const std::shared_ptr<Transform>& transform, float to,
                                         float duration) {
    auto* t = Checked(transform);
    return ValueOf<float>(
        transform, [t] { return t->localPosition().y; },
        [t](float y) {
            Vector3 p = t->localPosition();
            t->SetLocalPosition({p.x, y, p.z});
        },
        to, duration);
}

std::shared_ptr<FloatTweener> MoveLocalZ(const std::shared_ptr<Transform>& transform, float to,
                                         float duration) {
    auto* t = Checked(transform);
    return ValueOf<float>(
        transform, [t] { return t->localPosition().z; },
        [t](float z) {
            Vector3 p = t->localPosition();
            t->SetLocalPosition({p.x, p.y, z});
        },
        to, duration);
}

std::shared_ptr<Vector2Tweener> MoveLocalXY(const std::shared_ptr<Transform>& transform, Vector2 to,
                                            float duration) {
    auto* t = Checked(transform);
    return ValueOf<Vector2>(
        transform, [t] { return t->localPosition().xy(); },
        [t](Vector2 v) {
            // Keeps the current depth, so z can be changed by other code or by MoveLocalZ
            // meanwhile.
            t->SetLocalPosition({v.x, v.y, t->localPosition().z});
        },
        to, duration);
}

std::shared_ptr<FloatTweener> MoveX(const std::shared_ptr<Transform>& transform, float to, float duration) {
    auto* t = Checked(transform);
    return ValueOf<float>(
        transform, [t] { return t->position().x; },
        [t](float x) {
            // Works in world space for reading and writing alike. Under a rotated parent a change
            // in world x alters several local components, so this does not combine with the local
            // moves axis by axis.
            Vector3 p = t->position();
            t->SetPosition({x, p.y, p.z});
        },
        to, duration);
}

std::shared_ptr<FloatTweener> MoveY(const std::shared_ptr<Transform>& transform, float to, float duration) {
    auto* t = Checked(transform);
    return ValueOf<float>(
        transform, [t] { return t->position().y; },
        [t](float y) {
            Vector3 p = t->position();
            t->SetPosition({p.x, y, p.z});
        },
        to, duration);
}

// The same end value on every axis: a scale that starts uneven, such as (2, 1, 1), ends even.
std::shared_ptr<Vector3Tweener> Scale(const std::shared_ptr<Transform>& transform, float to, float duration) {
    return Scale(transform, Vector3{to, to, to}, duration);
}

std::shared_ptr<Vector3Tweener> Scale(const std::shared_ptr<Transform>& transform, Vector3 to,
                                      float duration) {
    auto* t = Checked(transform);
    return ValueOf<Vector3>(
        transform, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration);
}

std::shared_ptr<FloatTweener> ScaleX(const std::shared_ptr<Transform>& transform, float to, float duration) {
    auto* t = Checked(transform);
    return ValueOf<float>(
        transform, [t] { return t->localScale().x; },
        [t](float x) {
            // Reads the whole scale again so that ScaleX, ScaleY and ScaleZ can overlap, each
            // changing its own axis.
            Vector3 s = t->localScale();
            t->SetLocalScale({x, s.y, s.z});
        },
        to, duration);
}

std::shared_ptr<FloatTweener> ScaleY(const std::shared_ptr<Transform>& transform, float to, float duration) {
    auto* t = Checked(transform);
    return ValueOf<float>(
        transform, [t] { return t->localScale().y; },
        [t](float y) {
            Vector3 s = t->localScale();
            t->SetLocalScale({s.x, y, s.z});
        },
        to, duration);
}

std::shared_ptr<FloatTweener> ScaleZ(const std::shared_ptr<Transform>& transform, float to, float duration) {
    auto* t = Checked(transform);
    return ValueOf<float>(
        transform, [t] { return t->localScale().z; },
        [t](float z) {
            Vector3 s = t->localScale();
            t->SetLocalScale({s.x, s.y, z});
        },
        to, duration);
}

// The angles are an end orientation reached by the short way: from 0, a z of 350 turns 10 degrees
// backwards.
std::shared_ptr<Tweener> RotateLocal(const std::shared_ptr<Transform>& transform, Vector3 eulerAngles,
                                     float duration) {
    return Run<RotateToTweener>(transform, eulerAngles, duration);
}

// The angles are an amount to turn: here a z of 350 goes forward through all 350 degrees.
std::shared_ptr<Tweener> RotateLocalBy(const std::shared_ptr<Transform>& transform, Vector3 eulerAngles,
                                       float duration) {
    return Run<RotateByTweener>(transform, eulerAngles, duration);
}

// The punch is added to the scale, not multiplied in: a scale of 1 with a punch of 0.2 never gets
// above 1.2.
std::shared_ptr<Tweener> PunchScale(const std::shared_ptr<Transform>& transform, Vector3 punch,
                                    float duration, int vibrato, float elasticity) {
    return Run<PunchTweener>(transform, true, punch, duration, vibrato, elasticity);
}

std::shared_ptr<Tweener> PunchPosition(const std::shared_ptr<Transform>& transform, Vector3 punch,
                                       float duration, int vibrato, float elasticity) {
    return Run<PunchTweener>(transform, false, punch, duration, vibrato, elasticity);
}

std::shared_ptr<Tweener> ShakePosition(const std::shared_ptr<Transform>& transform, float duration,
                                       float strength, int vibrato, float randomness, bool snapping,
                                       bool fadeOut) {
    return Run<ShakeTweener>(transform, false, duration, strength, vibrato, randomness, snapping, fadeOut);
}

std::shared_ptr<Tweener> ShakeRotation(const std::shared_ptr<Transform>& transform, float duration,
                                       float strength, int vibrato, float randomness, bool fadeOut) {
    // Snapping is off, as it would round the turn to whole units. Only the x part of each offset
    // is used, so strength is the largest turn about z.
    return Run<ShakeTweener>(transform, true, duration, strength, vibrato, randomness, false, fadeOut);
}

}  // namespace Engine::Tweening
