/*
 * Starts single-value tweens on OutQuad and marks them as Tweeners.
 */
#include "engine/tween/Tweener.h"

namespace Engine::Tweening {

Tweener::Tweener() : Tween(Ease::OutQuad) {
    m_IsTweener = true;
}

Tweener::~Tweener() = default;

}  // namespace Engine::Tweening
