/*
 * Keeps the pointer and selection flags that the event handlers set, and works out the state and
 * the tint from them on each call instead of storing either. Selection requests go to EventSystem;
 * here m_HasSelection changes only in HandleSelect and HandleDeselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

void Selectable::SetInteractable(bool value) {
    m_Interactable = value;
    // Only the object that holds the selection gives it up, so disabling one control leaves
    // another's selection alone.
    if (!value && m_HasSelection && EventSystem::currentSelectedGameObject() == sceneObject())
        EventSystem::SetSelectedGameObject(nullptr);
}

bool Selectable::IsInteractable() const {
    if (!m_Interactable) return false;
    auto o = sceneObject();
    return o && CanvasGroup::InteractableAt(*o);
}

// The order of the checks is the priority: a control both selected and pressed reads as Pressed,
// and one that is not interactable reads as Disabled whatever its flags.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_IsPointerDown) return SelectionState::Pressed;
    if (m_HasSelection) return SelectionState::Selected;
    if (m_IsPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::currentTint() const {
    switch (currentSelectionState()) {
        case SelectionState::Disabled:
            return m_Colors.disabledColor;
        case SelectionState::Pressed:
            return m_Colors.pressedColor;
        case SelectionState::Selected:
            return m_Colors.selectedColor;
        case SelectionState::Highlighted:
            return m_Colors.highlightedColor;
        default:
            return m_Colors.normalColor;
    }
}

void Selectable::Select() {
    if (auto o = sceneObject()) EventSystem::SetSelectedGameObject(o);
}

void Selectable::HandlePointerDown(PointerEventData& eventData) {
    if (IsInteractable()) Select();
    // Set even while not interactable; the Disabled check hides it until then.
    m_IsPointerDown = true;
}

void Selectable::HandlePointerUp(PointerEventData&) {
    m_IsPointerDown = false;
}

void Selectable::HandlePointerEnter(PointerEventData&) {
    m_IsPointerInside = true;
}

void Selectable::HandlePointerExit(PointerEventData&) {
    m_IsPointerInside = false;
}

void Selectable::HandleSelect(BaseEventData&) {
    m_HasSelection = true;
}

void Selectable::HandleDeselect(BaseEventData&) {
    m_HasSelection = false;
}

}  // namespace Engine::UI
