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

    // Render, writing through `apply` (a kind that knows its own Apply calls it directly).
    template <typename F>
    void RenderWith(int64_t local, F&& apply);

    // The frame step of a tween that runs on its own, when the step neither starts nor ends it,
    // fires no callback and finds its target alive: the same as Goto, without the checks that
    // cannot apply. False, having changed nothing, when the step needs Goto.
    template <typename F>
    bool StepWithin(int64_t position, F&& apply);

private:
    friend class Tweens;

    void Render(int64_t local) final;
};

template <typename F>
inline void Tweener::RenderWith(int64_t local, F&& apply) {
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
    apply(Eased(t));
}

inline void Tweener::Render(int64_t local) {
    RenderWith(local, [this](float eased) { Apply(eased); });
}

template <typename F>
inline bool Tweener::StepWithin(int64_t position, F&& apply) {
    if (!m_Started || m_HasOnUpdate || position < m_DelayNs) return false;
    if (m_Loops >= 0 && position >= FullNs()) return false;
    if (!TargetAlive()) return false;
    m_PositionNs = position;
    RenderWith(position - m_DelayNs, apply);
    if (!m_Killed) m_Completed = false;
    return true;
}

}  // namespace Engine::Tweening
