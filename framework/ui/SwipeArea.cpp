/*
 * Replaces the scroll view's drag handlers with ones that only raise events carrying the engine's
 * pointer record. They do not call the base handlers, and that keeps the content still.
 */
#include "framework/ui/SwipeArea.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<SwipeArea, Engine::UI::ScrollRect>("Tarsil.UGUI.SwipeArea");

}  // namespace

void SwipeArea::HandleBeginDrag(Engine::UI::PointerEventData& eventData) {
    OnDown.Invoke(this, UGUIInteractionEventArgs(&eventData));
}

void SwipeArea::HandleDrag(Engine::UI::PointerEventData& eventData) {
    OnDragging.Invoke(this, UGUIInteractionEventArgs(&eventData));
}

void SwipeArea::HandleEndDrag(Engine::UI::PointerEventData& eventData) {
    OnUp.Invoke(this, UGUIInteractionEventArgs(&eventData));
}

}  // namespace Tarsil::UGUI
