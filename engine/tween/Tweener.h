#pragma once

#include "engine/tween/Tween.h"

namespace Engine::Tweening {

// A tween of one value over its duration: each step writes the value at the eased share of the
// loop. Its kinds (ValueTweener and the shortcuts' own) say how a share becomes a value.
class Tweener : public Tween {
public:
    ~Tweener() override;

protected:
    Tweener();

    // Writes the value at eased share `eased` of the change (0 start, 1 end; beyond on overshoot).
    virtual void Apply(float eased) = 0;

private:
    void Render(int64_t local) final;
};

}  // namespace Engine::Tweening
