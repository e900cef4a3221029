/*
 * Registers the non-drawing graphic under its type name, with the engine's Graphic as its base.
 */
#include "framework/ui/UGUINonDrawingGraphic.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<UGUINonDrawingGraphic, Engine::UI::Graphic>(
    "Tarsil.UGUI.UGUINonDrawingGraphic");

}  // namespace
}  // namespace Tarsil::UGUI
