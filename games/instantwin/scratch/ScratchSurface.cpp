/*
 * Turns the UI system's drag callbacks into two argument-free events, so listeners must find the
 * pointer position themselves.
 */
#include "games/instantwin/scratch/ScratchSurface.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Vexlo::Lotto::Scratch {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<ScratchSurface>("Vexlo.Lotto.Scratch.ScratchSurface");
}

void ScratchSurface::HandleDrag(Engine::UI::PointerEventData&) {
    Dispatch(OnScratchUpdate, this);
}

void ScratchSurface::HandleEndDrag(Engine::UI::PointerEventData&) {
    Dispatch(OnScratchStop, this);
}

void ScratchSurface::DisposeSelf() {
    // The listeners are dropped before the base class disposes the component.
    OnScratchUpdate.Clear();
    OnScratchStop.Clear();
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Scratch
