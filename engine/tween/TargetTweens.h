#pragma once

#include <memory>
#include <stdexcept>

#include "engine/tween/Tweens.h"

// What the transform and UI shortcuts share: the target they need, and a value tween bound to it
// so that killing by target and the destroyed-target check reach it.
namespace Engine::Tweening::Detail {

template <typename T>
T* RequireTarget(const std::shared_ptr<T>& target, const char* missing) {
    if (!target) throw std::invalid_argument(missing);
    return target.get();
}

template <typename V, typename TTarget, typename Get, typename Set>
std::shared_ptr<ValueTweener<V>> ValueOf(const std::shared_ptr<TTarget>& target, Get get, Set set, V to,
                                         float duration) {
    auto tween = Tweens::To<V>(std::move(get), std::move(set), to, duration);
    tween->SetTarget(target);
    return tween;
}

}  // namespace Engine::Tweening::Detail
