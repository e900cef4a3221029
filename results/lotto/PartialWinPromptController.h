#pragma once

#include <cstdint>
#include <memory>

#include "shell/screens/AbstractPromptController.h"

namespace Engine {
class RenderTexture;
}

namespace Vexlo::Lotto::UI {

class PartialWinInitData;
class PartialWinPromptContent;

// The partial-win prompt, in one of three states fixed for its life: the processing notice, the
// previous days' wins (matched rows rolling up beside the banked total, which closing credits)
// or today's invitation to play. Its buttons answer only once the intro and the close button's
// fade-in are over; each of them closes it.
class PartialWinPromptController : public AbstractPromptController {
public:
    enum WIN_STATES : int32_t { SERVER_PROCESSING = 0, PREVIOUS_DAYS_WINS = 1, TODAYS_WINS = 2 };

    static constexpr char GROUP[] = "UGUI PROMPT";
    static constexpr char LAYOUT[] = "PartialWinPrompt_TProc.prefab";
    static constexpr float ROW_DELAY_CASH = 1.75f;
    static constexpr float ROW_DELAY = 1.25f;
    static constexpr float ROW_STEP = 0.5f;
    static constexpr float INFO_GROW_SECONDS = 0.25f;
    static constexpr float INFO_SHRINK_SECONDS = 0.2f;

    explicit PartialWinPromptController(std::shared_ptr<PartialWinInitData> data);

    void InitAfterPrefabLoadComplete() override;
    void SwitchState(WIN_STATES state);
    // Scales the token fountain to the screen; nothing calls it.
    void SetupAspectRatioScale();

    const std::shared_ptr<PartialWinPromptContent>& Content() const { return m_Content; }
    const std::shared_ptr<PartialWinInitData>& DataVO() const { return m_DataVO; }
    uint64_t DepositTotal() const { return m_DepositTotal; }
    WIN_STATES State() const { return m_State; }
    bool GoIntoLottoPathGame() const { return m_GoIntoLottoPathGame; }
    bool AreListenersOn() const { return m_Listening; }
    const std::shared_ptr<Engine::RenderTexture>& TokenParticleRenderTexture() const {
        return m_TokenParticleRenderTexture;
    }

protected:
    void PlayIn() override;
    void InitAfterPlayInComplete() override;
    void PlayOut() override;
    void DisposeSelf() override;

private:
    void SetupParticles();
    void HideAllElements();
    void ShowProcessingLayout();
    void ShowMatchedLayout();
    void ShowTodayLayout();
    void ParentParticleToBankedTokens();
    void ClosePrompt();
    void CloseInfoPanel();
    void AddListeners();
    void RemoveListeners();
    void HandlePlayNowBtnOnClick();
    void HandleDidIWinBtnOnClick();
    void HandleCloseBtnOnClick();
    void HandleShowInfoPanel();
    void HandleHideInfoPanel();
    void HandleInfoPanelCloseBtnOnClick();
    void PlaySound(const char* clip) const;

    std::shared_ptr<PartialWinPromptContent> m_Content;
    std::shared_ptr<PartialWinInitData> m_DataVO;
    uint64_t m_DepositTotal = 0;
    WIN_STATES m_State = SERVER_PROCESSING;
    bool m_GoIntoLottoPathGame = false;
    bool m_Listening = false;
    bool m_Closing = false;
    std::shared_ptr<Engine::RenderTexture> m_TokenParticleRenderTexture;
    std::shared_ptr<Engine::RenderTexture> m_FireWorkParticleRenderTexture;
};

}  // namespace Vexlo::Lotto::UI
