/*
 * Holds the group link and the update handle for a group mode and releases both on disposal.
 */
#include "framework/content/BaseGroupMode.h"

#include "framework/content/ContentGroup.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Content {

BaseGroupMode::BaseGroupMode(const std::shared_ptr<ContentGroup>& group,
                             std::shared_ptr<DelayedExecution::UpdateHandle> updateHandle)
    : m_Group(group), m_UpdateHandle(std::move(updateHandle)) {}

void BaseGroupMode::DisposeSelf() {
    m_Group.reset();
    // Only released, not disposed: ContentManager hands the same handle to all its groups.
    m_UpdateHandle.reset();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Content
