#pragma once

#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UGUIInteractionEventArgs.h"

namespace Tarsil::UGUI {

// A scroll view that reports drags instead of scrolling: down when a drag starts, dragging on each
// move, up when it ends; its content never moves.
class SwipeArea : public Engine::UI::ScrollRect {
public:
    using InteractionEvent = Engine::Event<UGUIInteractionEventArgs>;
    InteractionEvent OnDown;
    InteractionEvent OnUp;
    InteractionEvent OnDragging;

    void HandleBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void HandleDrag(Engine::UI::PointerEventData& eventData) override;
    void HandleEndDrag(Engine::UI::PointerEventData& eventData) override;
};

}  // namespace Tarsil::UGUI
