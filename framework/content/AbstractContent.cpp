/*
 * Passes the end of a layout's root component on to its controller.
 */
#include "framework/content/AbstractContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/content/AbstractContentController.h"

namespace Tarsil::Content {

namespace {
const bool s_Registered =
    Engine::ComponentRegistry::Register<AbstractContent>("Tarsil.Content.AbstractContent");
}

void AbstractContent::DisposeSelf() {
    m_IsContentDisposed = true;
    // Emptied before Dispose, so the controller's own disposal, coming back here, finds nothing
    // left to end.
    auto controller = std::move(m_Controller);
    if (controller && !controller->IsControllerDisposed() && !controller->IsDisposed()) controller->Dispose();
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::Content
