#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::Tweening {
class Tween;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// The older lotto card screen's parts.
struct LottoCardsTransitionParts {
    static void DescribeFields(Engine::FieldTable<LottoCardsTransitionParts>& fields);

    std::shared_ptr<Engine::UI::Image> Background;
    std::shared_ptr<Engine::UI::RectTransform> IntroContainer;
    std::shared_ptr<Engine::UI::RectTransform> CashLeft;
    std::shared_ptr<Engine::UI::RectTransform> CashRight;
    std::shared_ptr<Engine::UI::RectTransform> Logo;
    std::shared_ptr<Engine::UI::RectTransform> Pop;
    std::shared_ptr<Engine::UI::RectTransform> PowerPrizeBadge;
    std::shared_ptr<Engine::UI::RectTransform> Card;
    std::shared_ptr<Engine::UI::RectTransform> FirstCard;
    std::shared_ptr<Engine::UI::RectTransform> StepTwo;
    std::shared_ptr<Engine::UI::RectTransform> TopBar;
    std::shared_ptr<Engine::UI::RectTransform> BottomBar;
    std::shared_ptr<Engine::UI::RectTransform> Banner;
    std::shared_ptr<Engine::UI::RectTransform> ContestBanner;
    std::shared_ptr<Engine::UI::RectTransform> PowerPrizeBall;
};

// The transition manager of the older lotto card screen, which nothing opens any more: an intro
// that lets the card peek in, the main step that brings the card and its bars, the slide to the
// second step, and the contest banner and power-prize ball coming and going.
class ViewLottoCardsTransitionManager : public BaseTransitionManager, public LottoCardsTransitionParts {
public:
    static constexpr float CARD_Y = -750.0f;
    static constexpr float CARD_PEEK_Y = -512.0f;
    static constexpr float CARD_PEEK_SCALE = 0.8f;
    static constexpr float STEP_TWO_OFFSET = 1500.0f;

    explicit ViewLottoCardsTransitionManager(const LottoCardsTransitionParts& parts)
        : LottoCardsTransitionParts(parts) {}

    Engine::Event<> OnRequestProgressBarShow;

    void Init();
    std::shared_ptr<Engine::Tweening::Sequence> StartIntro();
    std::shared_ptr<Engine::Tweening::Sequence> StartMain();
    std::shared_ptr<Engine::Tweening::Sequence> SlideToStepTwo();
    std::shared_ptr<Engine::Tweening::Tween> ShowContestBanner();
    std::shared_ptr<Engine::Tweening::Tween> HideContestBanner();
    std::shared_ptr<Engine::Tweening::Tween> ShowPowerPrizeBall();
    std::shared_ptr<Engine::Tweening::Tween> HidePowerPrizeBall();

    Engine::Vector2 CardFinalPos() const { return m_CardFinalPos; }

protected:
    void DisposeSelf() override;

private:
    Engine::Vector2 m_CashLeftStartPos, m_CashLeftFinalPos;
    Engine::Vector2 m_CashRightStartPos, m_CashRightFinalPos;
    Engine::Vector2 m_LogoStartPos, m_LogoFinalPos;
    Engine::Vector2 m_CardFinalPos;
    Engine::Vector2 m_StepTwoStartPos, m_StepTwoFinalPos;
    Engine::Vector2 m_TopBarStartPos, m_TopBarFinalPos;
    Engine::Vector2 m_BottomBarStartPos, m_BottomBarFinalPos;
};

}  // namespace Vexlo::Lotto::UI
