/*
 * Passes the engine's UI callbacks on to the framework's events. Each handler only picks its
 * event; Raise checks the gate, adds this object as the sender and wraps the engine's record.
 */
#include "framework/ui/UGUIInteractiveObject.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<UGUIInteractiveObject>(
    "Tarsil.UGUI.UGUIInteractiveObject", [](Engine::FieldTable<UGUIInteractiveObject>& f) {
        // Bound to the setter and not to the flag: a pointer to a virtual member calls a
        // subclass's override.
        f.Field("m_Interactable", &UGUIInteractiveObject::SetInteractable);
    });

}  // namespace

void UGUIInteractiveObject::Raise(const InteractionEvent& e, Engine::UI::BaseEventData& eventData) {
    // Read anew for each event: an element disabled between press and release has raised OnDown
    // but raises neither OnUp nor OnClick.
    if (!Interactable()) return;
    e.Invoke(this, UGUIInteractionEventArgs(&eventData));
}

void UGUIInteractiveObject::HandlePointerDown(Engine::UI::PointerEventData& eventData) {
    Raise(OnDown, eventData);
}

void UGUIInteractiveObject::HandlePointerUp(Engine::UI::PointerEventData& eventData) {
    Raise(OnUp, eventData);
}

void UGUIInteractiveObject::HandlePointerClick(Engine::UI::PointerEventData& eventData) {
    Raise(OnClick, eventData);
}

void UGUIInteractiveObject::HandleSelect(Engine::UI::BaseEventData& eventData) {
    Raise(OnSelected, eventData);
}

void UGUIInteractiveObject::HandleDeselect(Engine::UI::BaseEventData& eventData) {
    Raise(OnDeselected, eventData);
}

void UGUIInteractiveObject::HandlePointerEnter(Engine::UI::PointerEventData& eventData) {
    Raise(OnEnter, eventData);
}

void UGUIInteractiveObject::HandlePointerExit(Engine::UI::PointerEventData& eventData) {
    Raise(OnExit, eventData);
}

void UGUIInteractiveObject::DisposeSelf() {
    // A subclass clears the events it adds before calling this, as UGUIInputField does with
    // OnSubmitted.
    OnDown.Clear();
    OnUp.Clear();
    OnClick.Clear();
    OnSelected.Clear();
    OnDeselected.Clear();
    OnEnter.Clear();
    OnExit.Clear();
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::UGUI
