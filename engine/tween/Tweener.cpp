#include "engine/tween/Tweener.h"

namespace Engine::Tweening {

Tweener::Tweener() : Tween(Ease::OutQuad) {}

Tweener::~Tweener() = default;

void Tweener::Render(int64_t local) {
    int loop = 0;
    int64_t within = 0;
    LoopAt(local, loop, within);
    double t;
    if (DurationNs() > 0) {
        t = static_cast<double>(within) / static_cast<double>(DurationNs());
    } else {
        // No duration: straight to the end (or back to the start after an odd count of yoyo loops).
        t = (loopType() == LoopType::Yoyo && loop % 2 == 1) ? 0.0 : 1.0;
    }
    Apply(Eased(t));
}

}  // namespace Engine::Tweening
