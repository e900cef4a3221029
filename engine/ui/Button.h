#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// A control that raises onClick when it is clicked or submitted while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    void HandlePointerClick(PointerEventData& eventData) override;
    void HandleSubmitEvent(BaseEventData& eventData) override;
};

}  // namespace Engine::UI
