#pragma once

#include <memory>

#include "framework/core/TAbstractDisposable.h"

namespace Engine::Tweening {
class Sequence;
}

namespace Vexlo::Lotto::UI {

// Base of the small objects with which screens run longer tween sequences: each play-in or
// play-out first kills the running sequence, then builds and returns a new one.
class BaseTransitionManager : public Tarsil::Core::TAbstractDisposable {
public:
    // Kills the running sequence without completing it, and forgets it.
    void KillSequence();
    const std::shared_ptr<Engine::Tweening::Sequence>& Sequence() const { return m_Sequence; }

protected:
    std::shared_ptr<Engine::Tweening::Sequence> m_Sequence;
};

}  // namespace Vexlo::Lotto::UI
