#pragma once

#include <cstdint>
#include <memory>

#include "shell/screens/BaseLottoUGUIController.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::Notification {

class ViewWelcomeTokensContent;
class ViewWelcomeTokensInitData;

// The banner that tells a player the tokens the lobby welcomed them with: it grows open, stays for
// its auto-hide delay (or until its group clears it, without one) and closes itself.
class ViewWelcomeTokensController : public UI::BaseLottoUGUIController {
public:
    static constexpr char PREFAB_ID[] = "ViewWelcomeTokens_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryLottoHUDAssets";

    explicit ViewWelcomeTokensController(std::shared_ptr<ViewWelcomeTokensInitData> initData);

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<ViewWelcomeTokensContent>& Content() const { return m_Content; }

protected:
    void PlayIn() override;
    void PlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<ViewWelcomeTokensContent> m_Content;
    std::shared_ptr<ViewWelcomeTokensInitData> m_InitData;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_AutoCloseDelay = 0;
};

}  // namespace Vexlo::Lotto::Notification
