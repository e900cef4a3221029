/*
 * Changes a number's selection state, keeps its pick order in step and tells listeners.
 */
#include "games/lotto/records/LottoNumberVO.h"

namespace Vexlo::Lotto::Data {

void LottoNumberVO::SetCurrentState(State value) {
    const State old = m_CurrentState;
    m_CurrentState = value;
    if (value == State::Unselected) m_Order = -1;
    // State and order are both stored by now, so a listener that reads the record sees the new
    // values.
    if (value != old) {
        if (auto bindings = Bindings()) bindings->Dispatch(STATE_CHANGED);
    }
}

}  // namespace Vexlo::Lotto::Data
