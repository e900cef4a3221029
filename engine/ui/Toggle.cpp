/*
 * Holds the on/off state; clicks and submits go through Flip to Set, which settles the change with
 * the group before raising the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

void Toggle::SetGraphic(std::shared_ptr<Graphic> g) {
    m_Graphic = std::move(g);
    if (m_Graphic) m_Graphic->SetEnabled(m_IsOn);
}

// Taken by value, so OnBegin can pass m_Group itself. While no shared pointer owns the toggle, the
// group is only stored.
void Toggle::SetGroup(std::shared_ptr<ToggleGroup> group) {
    if (m_Group) m_Group->UnregisterToggle(*this);
    m_Group = std::move(group);
    if (m_Group && weak_from_this().lock()) {
        m_Group->RegisterToggle(SharedAs<Toggle>());
        if (m_IsOn) m_Group->NotifyToggleOn(*this);
    }
}

void Toggle::OnBegin() {
    // A group set by a layout before the toggle was shared registers now.
    if (m_Group) SetGroup(m_Group);
}

void Toggle::Set(bool value, bool notify) {
    if (value == m_IsOn) return;
    if (!value && m_Group && m_Group->AnyTogglesOn() && !m_Group->allowSwitchOff()) {
        // The last toggle on stays on.
        bool others = false;
        for (auto& t : m_Group->ActiveToggles())
            if (t.get() != this) others = true;
        if (!others) return;
    }
    // Stored before the group hears of it: when B turns on, A's own Set(false) must find B among
    // the active toggles, or A would refuse as the last one on.
    m_IsOn = value;
    if (m_Graphic) m_Graphic->SetEnabled(value);
    if (value && m_Group) m_Group->NotifyToggleOn(*this);
    if (notify) onValueChanged.Invoke(this, {value});
}

void Toggle::Flip() {
    if (IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::HandlePointerClick(PointerEventData&) {
    Flip();
}

void Toggle::HandleSubmitEvent(BaseEventData&) {
    Flip();
}

}  // namespace Engine::UI
