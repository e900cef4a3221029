#pragma once

#include <cstdint>
#include <memory>

#include "shell/screens/AbstractPromptController.h"

namespace Engine {
class Object;
}
namespace Engine::Tweening {
class Tween;
}
namespace Tarsil::Net {
class RESTServiceEventArgs;
}
namespace Vexlo::Lotto::Data {
class DailyRewardBonusVO;
}

namespace Vexlo::Lotto::UI {

class DailyTokenBonusPromptContent;

// The daily token bonus after sign-in: a tile per day of the streak, the banked amount rolling up
// to the day's bonus, and two buttons that both collect it. The tokens are credited and the claim
// sent once, at the end of the play-out or at an app pause while the prompt exists, whichever
// comes first.
class DailyTokenBonusPromptController : public AbstractPromptController {
public:
    static constexpr char GROUP[] = "UGUI PROMPT";
    static constexpr char LAYOUT[] = "DailyTokenBonusPrompt_TProc.prefab";
    static constexpr char TWEEN_ID[] = "DTBTween";
    static constexpr char SOUND_BUTTON[] = "ZMBTN2.wav";
    static constexpr char TRACK_COLLECTED[] = "DAILYBONUS_COLLECTED";
    static constexpr char FAILURE_CONTEXT[] = "HandleDailyBonusOnFailure";
    static constexpr float DAY_SECONDS = 0.5f;

    explicit DailyTokenBonusPromptController(std::shared_ptr<Data::DailyRewardBonusVO> data);

    void InitAfterPrefabLoadComplete() override;

    const std::shared_ptr<DailyTokenBonusPromptContent>& Content() const { return m_Content; }
    bool HasRewarded() const { return m_HasRewarded; }
    uint64_t TokenReward() const { return m_TokenReward; }

protected:
    void PlayInComplete() override;
    void PlayOut() override;
    void PlayOutComplete() override;
    void DisposeSelf() override;

private:
    struct RollState;

    void UpdateWelcomeMessage();
    void RollAmount();
    void ShowBanked(uint64_t amount);
    void AddListeners();
    void RemoveListeners();
    void HandleCollectBtnOnClick();
    void HandleCloseBtnOnClick();
    void HandleButtonOnClick();
    void RewardUser();
    void TrackDailyBonusCollected();
    void HandleOnAppPaused();
    static void HandleDailyBonusOnFailure(Engine::Object* sender,
                                          const Tarsil::Net::RESTServiceEventArgs& args);

    std::shared_ptr<DailyTokenBonusPromptContent> m_Content;
    std::shared_ptr<Data::DailyRewardBonusVO> m_DataVO;
    bool m_HasRewarded = false;
    uint64_t m_TokenReward = 0;
    std::shared_ptr<Engine::Tweening::Tween> m_Tween;
    std::shared_ptr<RollState> m_RollState;
    bool m_Listening = false;
    bool m_PauseListening = false;
};

}  // namespace Vexlo::Lotto::UI
