/*
 * Copies a control's interactable state to its graphics once; nothing here watches the control, so
 * a caller repeats the call after a change.
 */
#include "framework/ui/SelectableExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Tarsil::UGUI {

void SelectableExtensions::SyncRaycastToInteractable(const std::shared_ptr<Engine::UI::Selectable>& control) {
    if (!control) return;
    const auto object = control->sceneObject();
    if (!object) return;
    const bool interactable = control->interactable();
    // True takes in inactive children, which would otherwise appear later with an outdated flag.
    for (const auto& graphic : object->GetComponentsInChildren<Engine::UI::Graphic>(true))
        graphic->SetRaycastTarget(interactable);
}

}  // namespace Tarsil::UGUI
