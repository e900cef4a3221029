#pragma once

#include <memory>

#include "framework/content/BaseGroupMode.h"

namespace Tarsil::Content {

// Shows one screen at a time. A request while a screen is active plays that one out first; the
// newest request waits meanwhile, and a request it replaces is disposed without raising anything.
class SingleGroupMode : public BaseGroupMode {
public:
    using BaseGroupMode::BaseGroupMode;

    void Show(const std::shared_ptr<AbstractContentController>& controller, bool forceShow) override;
    void Clear() override { Show(nullptr, false); }
    std::shared_ptr<AbstractContentController> ActiveController() const override {
        return m_ActiveController;
    }
    std::shared_ptr<AbstractContentController> PendingController() const { return m_PendingController; }
    bool IsActiveDisposing() const { return m_IsActiveDisposing; }

protected:
    void DisposeSelf() override;

private:
    void LoadContent();
    void PlayInActive();
    void DisposeActiveController();
    void DropPendingController();

    void HandleLoadContentSuccess();
    void HandlePlayInComplete();
    void HandlePlayOutComplete();
    void HandleRequestClear();
    void HandleRequestClearWhileLoading();

    std::shared_ptr<AbstractContentController> m_ActiveController;
    std::shared_ptr<AbstractContentController> m_PendingController;
    bool m_IsActiveDisposing = false;
};

}  // namespace Tarsil::Content
