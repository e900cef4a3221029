#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine::Tweening {
class Tween;
}
namespace Engine::UI {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::Cards {

// The lotto card's animations: the intro over the card (counting up the jackpot on a power-prize
// card) that ends by asking for the main phase, the outro, the contest banner, the slide of the
// step-two card and the large power ball. Its references come from the card's layout.
class ViewLottoCardsTransitionManagerNew : public UI::BaseTransitionManager {
public:
    static constexpr float COUNT_UP_SECONDS = 1.5f;
    static constexpr float INTRO_HOLD_SECONDS = 2.0f;
    static constexpr float INTRO_FADE_SECONDS = 1.0f;
    static constexpr float STEP_TWO_OFFSET_X = 1500.0f;
    static constexpr float STEP_TWO_SECONDS = 0.8f;

    // Raised at the end of the intro: the screen starts its main phase.
    Engine::Event<> OnRequestProgressBarShow;

    std::shared_ptr<Engine::UI::CanvasGroup> IntroContainer;
    std::shared_ptr<Engine::UI::RectTransform> LottoCard;
    std::shared_ptr<Engine::UI::RectTransform> LottoCardStep2;
    std::shared_ptr<Engine::UI::RectTransform> Banner2;
    std::shared_ptr<Engine::UI::RectTransform> ContestBannerContainer;
    std::shared_ptr<Engine::UI::RectTransform> VevazEdedeBall;
    std::shared_ptr<Engine::UI::RectTransform> PickNumberMessage;
    std::shared_ptr<Engine::UI::Label> VevazEdedeJackpotAmountLbl;

    bool IsVevazEdede = false;
    int32_t VevazEdedeAmount = 0;

    int32_t CurrentAmount() const { return m_currentAmount; }
    Engine::Vector2 LottoCardStep2StartPos() const { return m_lottoCardStep2StartPos; }
    Engine::Vector2 LottoCardStep2FinalPos() const { return m_lottoCardStep2FinalPos; }

    std::shared_ptr<Engine::Tweening::Sequence> StartIntro();
    std::shared_ptr<Engine::Tweening::Sequence> StartOutro();
    std::shared_ptr<Engine::Tweening::Tween> ShowContestBanner();
    std::shared_ptr<Engine::Tweening::Tween> HideContestBanner();
    std::shared_ptr<Engine::Tweening::Sequence> ShowStepTwo();
    std::shared_ptr<Engine::Tweening::Sequence> ShowVevazEdedeBall();
    std::shared_ptr<Engine::Tweening::Sequence> HideVevazEdedeBall();

    // "$" and the amount with thousands separators and two decimals.
    static std::string FormatAmount(int32_t amount);

protected:
    void DisposeSelf() override;

private:
    void ShowAmount();
    void StopBallTweens();

    int32_t m_currentAmount = 0;
    std::shared_ptr<Engine::Tweening::Tween> m_PickMessageTween;
    Engine::Vector2 m_lottoCardStep2StartPos;
    Engine::Vector2 m_lottoCardStep2FinalPos;
};

}  // namespace Vexlo::Lotto::Cards
