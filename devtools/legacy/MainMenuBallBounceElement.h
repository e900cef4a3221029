#pragma once

#include <memory>

#include "framework/core/TBehaviour.h"

namespace Engine::Tweening {
class Tween;
}
namespace Engine::UI {
class Image;
}

namespace Vexlo::Lotto::UI {

// One bouncing power-prize ball of the old main menu's lotto panel, with its shadow: it drops in and
// lifts out, and rolls in and out sideways when the menu switches panels.
class MainMenuBallBounceElement : public Tarsil::Core::TBehaviour {
public:
    static constexpr float RAISED_Y = 800.0f;
    static constexpr float OFF_SCREEN_X = 2000.0f;

    std::shared_ptr<Engine::UI::Image> BallImage;
    std::shared_ptr<Engine::UI::Image> BallShadow;

    void Init(bool isInitialScreen, bool isLottoGame);
    std::shared_ptr<Engine::Tweening::Tween> BallPlayIn();
    std::shared_ptr<Engine::Tweening::Tween> BallPlayOut();
    std::shared_ptr<Engine::Tweening::Tween> SwipeIn();
    std::shared_ptr<Engine::Tweening::Tween> SwipeOut();

    float InitialRotZ() const { return m_InitialRotZ; }

protected:
    void DisposeSelf() override;

private:
    void Draw(bool drawn);
    // Sets the roll's starting turn, then turns by a further five times the angle.
    std::shared_ptr<Engine::Tweening::Tween> Roll(float angle);

    float m_BallPosXStart = 0;
    float m_InitialRotZ = 0;
    bool m_IsLottoGame = false;
};

}  // namespace Vexlo::Lotto::UI
