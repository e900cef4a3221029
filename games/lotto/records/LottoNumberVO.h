#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One selectable number of a lotto card. A change of state is announced through the record's
// bindings as STATE_CHANGED.
class LottoNumberVO : public Tarsil::Data::TAbstractDataVO {
public:
    enum class State : int32_t { Unselected = 0, Selected = 1, QuickSelected = 2 };

    static constexpr char STATE_CHANGED[] = "StateChanged";

    // The number shown, from 1.
    int32_t Number = 0;

    State CurrentState() const { return m_CurrentState; }
    // Unselected also clears Order (even when it was unselected already); only a real change is
    // announced.
    void SetCurrentState(State value);
    // Picked by the player or by quick pick.
    bool IsSelected() const { return m_CurrentState != State::Unselected; }
    // Position in the order of picking; -1 when unselected.
    int32_t Order() const { return m_Order; }
    void SetOrder(int32_t value) { m_Order = value; }

private:
    State m_CurrentState = State::Unselected;
    int32_t m_Order = -1;
};

}  // namespace Vexlo::Lotto::Data
