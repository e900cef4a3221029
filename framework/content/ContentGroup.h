#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Tarsil::Content {

class AbstractContentController;
class BaseGroupMode;
class ContentGroupDataVO;

// One layer of screens, on its own scene object; its local z is its depth.
class ContentGroup : public Core::TBehaviour {
public:
    void OnCreate() override {}

    void InitData(const std::shared_ptr<ContentGroupDataVO>& vo,
                  const std::shared_ptr<DelayedExecution::UpdateHandle>& updateHandle);
    const std::shared_ptr<ContentGroupDataVO>& GroupDataVO() const { return m_GroupDataVO; }
    // None for a mode without a behaviour.
    const std::shared_ptr<BaseGroupMode>& GroupMode() const { return m_GroupMode; }

    void Show(const std::shared_ptr<AbstractContentController>& controller, bool forceShow);
    void Clear();
    std::shared_ptr<AbstractContentController> ActiveController() const;

protected:
    // A group releases nothing itself: its screens end with the destruction of their content
    // objects under its scene object.
    void DisposeSelf() override {}

private:
    std::shared_ptr<ContentGroupDataVO> m_GroupDataVO;
    std::shared_ptr<BaseGroupMode> m_GroupMode;
};

}  // namespace Tarsil::Content
