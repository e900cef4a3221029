/*
 * Forwards pointer down, up, click and drag from the engine's handler interfaces to matching
 * events, with itself as sender and no interactable check in between.
 */
#include "framework/ui/InvisibleButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<InvisibleButton, Engine::UI::Graphic>("Tarsil.UGUI.InvisibleButton");

}  // namespace

void InvisibleButton::HandlePointerDown(Engine::UI::PointerEventData& eventData) {
    // The arguments are built from the address of the caller's event data, so listeners should not
    // keep them after the call.
    OnDown.Invoke(this, UGUIInteractionEventArgs(&eventData));
}

void InvisibleButton::HandlePointerUp(Engine::UI::PointerEventData& eventData) {
    OnUp.Invoke(this, UGUIInteractionEventArgs(&eventData));
}

void InvisibleButton::HandlePointerClick(Engine::UI::PointerEventData& eventData) {
    OnClick.Invoke(this, UGUIInteractionEventArgs(&eventData));
}

void InvisibleButton::HandleDrag(Engine::UI::PointerEventData& eventData) {
    OnDragging.Invoke(this, UGUIInteractionEventArgs(&eventData));
}

}  // namespace Tarsil::UGUI
