/*
 * Declares the animator of a lotto menu panel, with its parts held in a separate struct that
 * doubles as a base class. The parts arrive through the constructor, so the methods can use them
 * as plain members. Positions are kept as start and end pairs between calls, next to one flag for
 * the lights. The intro, the outro and both swipes each hand their sequence back, so a caller can
 * wait on it or chain to it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Lotto::UI {

// Declarations are enough here: a shared pointer can be copied and destroyed while its type is
// incomplete. Code that calls into the balls or lights has to include their headers.
class MainMenuBallBounceElement;
class VevazEdedeMenuLightElement;

// The lotto panel's parts, as the old main menu's layout names them.
struct LottoGameTransitionParts {
    static void DescribeFields(Engine::FieldTable<LottoGameTransitionParts>& fields);

    std::shared_ptr<Engine::UI::RectTransform> Logo;
    std::shared_ptr<Engine::UI::RectTransform> BadgeContainer;
    std::shared_ptr<Engine::UI::RectTransform> LightsContainer;
    std::shared_ptr<Engine::UI::RectTransform> Title;
    std::shared_ptr<Engine::UI::RectTransform> CashLeft;
    std::shared_ptr<Engine::UI::RectTransform> CashRight;
    std::shared_ptr<Engine::UI::RectTransform> PlayBtn;
    std::shared_ptr<Engine::UI::RectTransform> JackpotContainer;
    std::shared_ptr<Engine::UI::RectTransform> WelcomeContainer;
    std::shared_ptr<Engine::UI::RectTransform> KenoGameBtn;
    std::shared_ptr<Engine::UI::RectTransform> BottomBar;
    std::shared_ptr<Engine::UI::Image> BG;
    std::vector<std::shared_ptr<MainMenuBallBounceElement>> PPBalls;
    std::vector<std::shared_ptr<VevazEdedeMenuLightElement>> PPLights;
};

// The old main menu's lotto panel: its intro and outro, and its swipes when the menu switches
// panels. The balls bounce and the lights blink while it is up.
class ViewMainMenuLottoGameTransitionManager : public BaseTransitionManager, public LottoGameTransitionParts {
public:
    static constexpr float SWIPE_OUT_DISTANCE = -2000.0f;
    static constexpr float SWIPE_SPEED = 0.75f;
    static constexpr float LOGO_RAISE = 200.0f;

    // Copies the shared pointers and not the scene objects, so the manager and the caller's struct
    // refer to the same parts, and the manager keeps them alive on its own.
    explicit ViewMainMenuLottoGameTransitionManager(const LottoGameTransitionParts& parts)
        : LottoGameTransitionParts(parts) {}

    void Init(bool isInitialScreen);
    std::shared_ptr<Engine::Tweening::Sequence> StartIntro();
    std::shared_ptr<Engine::Tweening::Sequence> StartOutro();
    std::shared_ptr<Engine::Tweening::Sequence> SwipeIn();
    std::shared_ptr<Engine::Tweening::Sequence> SwipeOut();

    // False on a new manager, since the member starts that way.
    bool IsAnimatingLights() const { return m_IsAnimatingLights; }

protected:
    void DisposeSelf() override;

private:
    void StartLights();

    Engine::Vector2 m_LogoStartPos, m_LogoEndPos;
    Engine::Vector2 m_TitleStartPos, m_TitleEndPos;
    Engine::Vector2 m_BadgeStartPos, m_BadgeEndPos;
    Engine::Vector2 m_CashLeftStartPos, m_CashLeftEndPos;
    Engine::Vector2 m_CashRightStartPos, m_CashRightEndPos;
    Engine::Vector3 m_BadgeScale;
    float m_BottomBarPosY = 0;
    bool m_IsAnimatingLights = false;
};

}  // namespace Vexlo::Lotto::UI
