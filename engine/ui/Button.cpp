/*
 * Routes pointer clicks and submit events to the same onClick, gated by IsInteractable.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::HandlePointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke(this);
}

void Button::HandleSubmitEvent(BaseEventData&) {
    if (IsInteractable()) onClick.Invoke(this);
}

}  // namespace Engine::UI
