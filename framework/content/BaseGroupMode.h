#pragma once

#include <memory>

#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Tarsil::Content {

class AbstractContentController;
class ContentGroup;

// How a content group shows the controllers it is handed.
class BaseGroupMode : public Core::TAbstractDisposable {
public:
    BaseGroupMode(const std::shared_ptr<ContentGroup>& group,
                  std::shared_ptr<DelayedExecution::UpdateHandle> updateHandle);

    virtual void Show(const std::shared_ptr<AbstractContentController>& controller, bool forceShow) = 0;
    virtual void Clear() = 0;
    // The screen that is loading, playing in, shown or playing out; none when there is none.
    virtual std::shared_ptr<AbstractContentController> ActiveController() const = 0;

protected:
    void DisposeSelf() override;

    // The group owns its mode, so the mode does not own the group back.
    std::weak_ptr<ContentGroup> m_Group;
    std::shared_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
};

}  // namespace Tarsil::Content
