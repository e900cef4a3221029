/*
 * Forwards show, clear and active-screen requests to the mode object that InitData picks from the
 * group's data. Before InitData, or with a mode other than SINGLE, there is no such object:
 * requests do nothing and ActiveController returns null.
 */
#include "framework/content/ContentGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/content/ContentGroupDataVO.h"
#include "framework/content/SingleGroupMode.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Content {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<ContentGroup>("Tarsil.Content.ContentGroup");
}

void ContentGroup::InitData(const std::shared_ptr<ContentGroupDataVO>& vo,
                            const std::shared_ptr<DelayedExecution::UpdateHandle>& updateHandle) {
    m_GroupDataVO = vo;
    if (vo->Mode == ContentGroupMode::SINGLE)
        m_GroupMode = Make<SingleGroupMode>(SharedAs<ContentGroup>(), updateHandle);
}

void ContentGroup::Show(const std::shared_ptr<AbstractContentController>& controller, bool forceShow) {
    // Without a mode object the controller is neither kept nor disposed here.
    if (m_GroupMode) m_GroupMode->Show(controller, forceShow);
}

void ContentGroup::Clear() {
    if (m_GroupMode) m_GroupMode->Clear();
}

std::shared_ptr<AbstractContentController> ContentGroup::ActiveController() const {
    return m_GroupMode ? m_GroupMode->ActiveController() : nullptr;
}

}  // namespace Tarsil::Content
