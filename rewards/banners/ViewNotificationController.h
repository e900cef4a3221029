#pragma once

#include <cstdint>
#include <memory>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::Notification {

class ViewNotificationContent;
class ViewNotificationInitData;

// A one-line notice at the top of the screen ("Submitting..."): it slides up into place, stays
// for its auto-hide delay and slides away, or stays until its group clears it when it has none.
class ViewNotificationController : public UI::BaseLottoUGUIController {
public:
    static constexpr char PREFAB_ID[] = "ViewNotification_TProc.prefab";

    explicit ViewNotificationController(std::shared_ptr<ViewNotificationInitData> initData);

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<ViewNotificationContent>& Content() const { return m_Content; }
    const std::shared_ptr<ViewNotificationInitData>& InitData() const { return m_InitData; }

protected:
    void PlayIn() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void HandleShowComplete();
    void HandleHideComplete();

    std::shared_ptr<ViewNotificationInitData> m_InitData;
    std::shared_ptr<ViewNotificationContent> m_Content;
    uint32_t m_AutoHideCallID = 0;
    bool m_HasAutoHide = false;
};

}  // namespace Vexlo::Lotto::Notification
