#pragma once

#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/ValueTweener.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Tweening {

// Tweens of a transform: moves, scales, rotations, punches and shakes. Each starts running at once,
// has the transform as its target (Tweens::Kill(transform) stops it) and throws
// std::invalid_argument for no transform.

// Anchored position of a rect transform: both axes, x only, y only.
std::shared_ptr<Vector2Tweener> MoveAnchored(const std::shared_ptr<UI::RectTransform>& rect, Vector2 to,
                                             float duration);
std::shared_ptr<FloatTweener> MoveAnchoredX(const std::shared_ptr<UI::RectTransform>& rect, float to,
                                            float duration);
std::shared_ptr<FloatTweener> MoveAnchoredY(const std::shared_ptr<UI::RectTransform>& rect, float to,
                                            float duration);

// Local position: all axes, or one.
std::shared_ptr<Vector3Tweener> MoveLocal(const std::shared_ptr<Transform>& transform, Vector3 to,
                                          float duration);
std::shared_ptr<FloatTweener> MoveLocalX(const std::shared_ptr<Transform>& transform, float to,
                                         float duration);
std::shared_ptr<FloatTweener> MoveLocalY(const std::shared_ptr<Transform>& transform, float to,
                                         float duration);
std::shared_ptr<FloatTweener> MoveLocalZ(const std::shared_ptr<Transform>& transform, float to,
                                         float duration);
// x and y, keeping z.
std::shared_ptr<Vector2Tweener> MoveLocalXY(const std::shared_ptr<Transform>& transform, Vector2 to,
                                            float duration);

// World position, one axis.
std::shared_ptr<FloatTweener> MoveX(const std::shared_ptr<Transform>& transform, float to, float duration);
std::shared_ptr<FloatTweener> MoveY(const std::shared_ptr<Transform>& transform, float to, float duration);

// Local scale: uniform, per axis, or one axis.
std::shared_ptr<Vector3Tweener> Scale(const std::shared_ptr<Transform>& transform, float to, float duration);
std::shared_ptr<Vector3Tweener> Scale(const std::shared_ptr<Transform>& transform, Vector3 to,
                                      float duration);
std::shared_ptr<FloatTweener> ScaleX(const std::shared_ptr<Transform>& transform, float to, float duration);
std::shared_ptr<FloatTweener> ScaleY(const std::shared_ptr<Transform>& transform, float to, float duration);
std::shared_ptr<FloatTweener> ScaleZ(const std::shared_ptr<Transform>& transform, float to, float duration);

// Turns the local rotation to the given Euler angles (degrees) the shortest way.
std::shared_ptr<Tweener> RotateLocal(const std::shared_ptr<Transform>& transform, Vector3 eulerAngles,
                                     float duration);
// Turns by the given Euler angles added to the rotation at the start, about the local axes.
std::shared_ptr<Tweener> RotateLocalBy(const std::shared_ptr<Transform>& transform, Vector3 eulerAngles,
                                       float duration);

// A punch: the value springs towards start + punch and back, `vibrato` times over the duration, each
// swing smaller, and ends where it started. elasticity (0 .. 1) is how far it swings back past the
// start: 0 not at all, 1 as far as it went out.
std::shared_ptr<Tweener> PunchScale(const std::shared_ptr<Transform>& transform, Vector3 punch,
                                    float duration, int vibrato = 10, float elasticity = 1);
std::shared_ptr<Tweener> PunchPosition(const std::shared_ptr<Transform>& transform, Vector3 punch,
                                       float duration, int vibrato = 10, float elasticity = 1);

// A shake: the local position moves in the x-y plane (the rotation turns about z) to `vibrato`
// random offsets a second of at most `strength` (units, degrees), each direction within
// `randomness` degrees of the opposite of the one before, and ends where it started. snapping
// rounds the offsets to whole units; fadeOut shrinks them towards the end. The offsets come from
// the engine's random generator.
std::shared_ptr<Tweener> ShakePosition(const std::shared_ptr<Transform>& transform, float duration,
                                       float strength, int vibrato = 10, float randomness = 90,
                                       bool snapping = false, bool fadeOut = true);
std::shared_ptr<Tweener> ShakeRotation(const std::shared_ptr<Transform>& transform, float duration,
                                       float strength, int vibrato = 10, float randomness = 90,
                                       bool fadeOut = true);

}  // namespace Engine::Tweening
