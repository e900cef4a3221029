#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/core/TBehaviour.h"

namespace Vexlo::Lotto::Scratch {

// The drag receiver over a scratch area: every drag movement raises OnScratchUpdate, the end of a
// drag OnScratchStop. A press or a tap that does not move raises nothing. It must sit on an object
// whose graphic takes hits.
class ScratchSurface : public Tarsil::Core::TBehaviour,
                       public Engine::UI::IDragHandler,
                       public Engine::UI::IEndDragHandler {
public:
    Engine::Event<> OnScratchUpdate;
    Engine::Event<> OnScratchStop;

    void HandleDrag(Engine::UI::PointerEventData& eventData) override;
    void HandleEndDrag(Engine::UI::PointerEventData& eventData) override;

protected:
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::Scratch
