/*
 * Registers the element base and caches its transform as a rectangle during creation.
 */
#include "framework/ui/AbstractCanvasElement.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tarsil::UGUI {
namespace {

const bool s_Registered =
    Engine::ComponentRegistry::Register<AbstractCanvasElement>("Tarsil.UGUI.AbstractCanvasElement");

}  // namespace

// Pure virtual in the header, yet derived destructors call it, so it needs a body.
AbstractCanvasElement::~AbstractCanvasElement() = default;

void AbstractCanvasElement::OnCreate() {
    TBehaviour::OnCreate();
    m_UIRectangle = std::dynamic_pointer_cast<Engine::UI::RectTransform>(transform());
}

}  // namespace Tarsil::UGUI
