/*
 * Compiles the tween template once per value type, so files including the header need not
 * instantiate it.
 */
#include "engine/tween/ValueTweener.h"

namespace Engine::Tweening {

template class ValueTweener<float>;
template class ValueTweener<int32_t>;
template class ValueTweener<uint64_t>;
template class ValueTweener<Vector2>;
template class ValueTweener<Vector3>;
template class ValueTweener<Color>;

}  // namespace Engine::Tweening
