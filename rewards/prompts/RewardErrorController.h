#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "shell/screens/AbstractErrorController.h"

namespace Engine::UI {
class Label;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Vexlo::Lotto::Data {
class RewardErrorDataVO;
}

namespace Vexlo::Lotto::UI {

class ParticleLauncher;
class RewardErrorContent;

// The reward screen: a cash prize, a token prize or both, whose amounts count up from zero in at
// most two seconds, with the claim code of a cash prize, up to three action buttons and, for a
// big token prize, a burst of token particles. The token prize is credited to the player once, at
// the first of the screen's play-out and an app pause; cash is only shown.
class RewardErrorController : public AbstractErrorController {
public:
    static constexpr uint64_t ROLLUP_SPEED = 300;
    static constexpr float MAX_ROLLUP_LENGTH = 2.0f;
    static constexpr float ONE_BUTTON_SIZE = 450.0f;
    static constexpr float TWO_BUTTON_SIZE = 700.0f;
    static constexpr float THREE_BUTTON_SIZE = 890.0f;
    static constexpr char PREFAB[] = "RewardError_TProc.prefab";
    static constexpr char PARTICLE_LAUNCHER_ASSET[] = "ParticleLauncher_TProc.prefab";

    RewardErrorController(std::shared_ptr<Data::RewardErrorDataVO> data,
                          const std::optional<std::string>& overrideGroup);

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<RewardErrorContent>& Content() const { return m_Content; }
    const std::shared_ptr<Data::RewardErrorDataVO>& DataVO() const { return m_DataVO; }
    const std::shared_ptr<ParticleLauncher>& Launcher() const { return m_ParticleLauncher; }
    uint64_t TokenCurrentTotal() const { return m_TokenCurrentTotal; }
    uint64_t CashCurrentTotal() const { return m_CashCurrentTotal; }
    uint64_t TokenRollupSpeed() const { return m_TokenRollupSpeedTotal; }
    uint64_t CashRollupSpeed() const { return m_CashRollupSpeedTotal; }
    bool HasRewarded() const { return m_bHasRewarded; }

protected:
    void PlayOut() override;
    void PlayOutComplete() override;
    void DisposeSelf() override;

private:
    void SetClaimCode(const std::string& claimCode, const std::shared_ptr<Engine::UI::Label>& label);
    static void SetAmountLabel(const std::shared_ptr<Engine::UI::Label>& label, uint64_t amount,
                               int32_t rewardType);
    void UpdateTotal();
    void CompleteTotal();
    void WriteAmounts();
    void RewardUser();
    void HandleOnUpdateTotal();
    void HandleOnAppPaused();
    void HandleActionButtonOneOnClick();
    void HandleActionButtonTwoOnClick();
    void HandleActionButtonThreeOnClick();
    void RunAction(const std::function<void()>& callback, bool autoClose);
    void RemoveListeners();

    std::shared_ptr<RewardErrorContent> m_Content;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<Data::RewardErrorDataVO> m_DataVO;
    std::shared_ptr<ParticleLauncher> m_ParticleLauncher;
    uint64_t m_TokenTargetTotal = 0;
    uint64_t m_TokenCurrentTotal = 0;
    uint64_t m_TokenRollupSpeedTotal = 0;
    uint64_t m_CashTargetTotal = 0;
    uint64_t m_CashCurrentTotal = 0;
    uint64_t m_CashRollupSpeedTotal = 0;
    bool m_IsTokens = false;
    bool m_IsCash = false;
    bool m_bHasRewarded = false;
    // The server balances read when the screen was made: the server had paid the reward by then.
    uint64_t m_BalanceReadMark = 0;
    bool m_IsRollingUp = false;
};

}  // namespace Vexlo::Lotto::UI
