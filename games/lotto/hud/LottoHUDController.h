#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Lotto::Data {
class UserDataVO;
}

namespace Vexlo::Lotto::UI {

class LottoHUDContent;
class LottoHUDInitData;

// The bar at the top with the player's token count, which counts up smoothly to every new balance,
// and, for keno, the keno logo.
class LottoHUDController : public BaseLottoUGUIController {
public:
    static constexpr char LAYOUT[] = "LottoHUD_TProc.prefab";
    static constexpr char LIBRARY[] = "LibraryLottoHUDAssets";
    static constexpr int32_t ROLLUP_SPEED = 300;
    static constexpr float MAX_ROLLUP_LENGTH = 3.0f;
    static constexpr float HUD_HEIGHT = 100.0f;
    static constexpr float SLIDE_SECONDS = 0.5f;

    explicit LottoHUDController(const LottoHUDInitData& initData);

    void InitAfterPrefabLoadComplete() override;
    // Closes the HUD.
    void RemoveHUD() { ClearSelf(); }
    // Shows the app menu when hidden, hides it when showing; no button is bound to it.
    void HandleAppMenuToggle();

    const std::shared_ptr<LottoHUDContent>& Content() const { return m_Content; }
    uint64_t CurrentTokens() const { return m_CurrentTokens; }
    uint64_t TargetTokens() const { return m_TargetTokens; }
    int32_t RollupSpeed() const { return m_RollupSpeed; }
    bool IsCounting() const { return m_Counting; }

protected:
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void ListenToUser();
    void StopListeningToUser();
    void HandleUserChanged();
    void HandleTokensChanged();
    void HandleFrame();
    void ShowCount();
    void HandleTokensClick() {}

    std::shared_ptr<LottoHUDContent> m_Content;
    float m_HudHeight = HUD_HEIGHT;
    uint64_t m_CurrentTokens = 0;
    uint64_t m_TargetTokens = 0;
    int32_t m_RollupSpeed = ROLLUP_SPEED;
    bool m_ShowKenoLogo = false;
    bool m_Counting = false;
    float m_LaidOutY = 0;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<Data::UserDataVO> m_User;
    Engine::ListenerToken m_UserToken = 0;
    Engine::ListenerToken m_UserChangedToken = 0;
};

}  // namespace Vexlo::Lotto::UI
