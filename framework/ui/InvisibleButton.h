#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UGUIInteractionEventArgs.h"

namespace Tarsil::UGUI {

// A graphic that draws nothing and is hit everywhere in its rectangle, raising its events always:
// a close area, a skip area, an input blocker.
class InvisibleButton : public Engine::UI::Graphic,
                        public Engine::UI::IPointerDownHandler,
                        public Engine::UI::IPointerUpHandler,
                        public Engine::UI::IPointerClickHandler,
                        public Engine::UI::IDragHandler {
public:
    using InteractionEvent = Engine::Event<UGUIInteractionEventArgs>;
    InteractionEvent OnDown;
    InteractionEvent OnUp;
    InteractionEvent OnClick;
    InteractionEvent OnDragging;

    bool Raycast(Engine::Vector2) const override { return true; }
    void HandlePointerDown(Engine::UI::PointerEventData& eventData) override;
    void HandlePointerUp(Engine::UI::PointerEventData& eventData) override;
    void HandlePointerClick(Engine::UI::PointerEventData& eventData) override;
    void HandleDrag(Engine::UI::PointerEventData& eventData) override;

protected:
    void OnPopulateMesh(Engine::UI::UIMesh& mesh) const override { mesh.Clear(); }
};

}  // namespace Tarsil::UGUI
