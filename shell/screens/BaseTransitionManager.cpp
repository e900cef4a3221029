/*
 * Empties the member before killing its sequence, so a repeated call does nothing.
 */
#include "shell/screens/BaseTransitionManager.h"

#include "engine/tween/Sequence.h"

namespace Vexlo::Lotto::UI {

void BaseTransitionManager::KillSequence() {
    if (auto sequence = std::move(m_Sequence)) sequence->Kill(false);
}

}  // namespace Vexlo::Lotto::UI
