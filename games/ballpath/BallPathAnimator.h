#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/core/TAbstractDisposable.h"
#include "games/ballpath/BallPathNodeVO.h"

namespace Engine::UI {
class RectTransform;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::Game::PowerBall {

class BallPathVO;

// Plays one precomputed path on the ball: every frame two nodes further, scaled from the 877 x 616
// design view onto the view on screen by the view's height (the ball anchored at the view's centre),
// and once the nodes are used up the ball is put on the last one and OnComplete is raised. The game
// screen makes one per launch.
class BallPathAnimator : public Tarsil::Core::TAbstractDisposable {
public:
    static constexpr float DESIGN_WIDTH = 877;
    static constexpr float DESIGN_HEIGHT = 616;

    BallPathAnimator(std::shared_ptr<Engine::UI::RectTransform> ball, std::shared_ptr<BallPathVO> pathVO,
                     const Engine::Rect& viewSize);

    Engine::Event<> OnComplete;

    // Begins or resumes the stepping from the node last shown; nothing while running.
    void Start();
    // Safe at any time.
    void Stop();

    bool IsRunning() const { return m_IsRunning; }
    int32_t Index() const { return m_Index; }
    const Engine::Vector3& BallPosition() const { return m_BallPosition; }
    bool HasHandle() const { return m_Handle != nullptr; }

protected:
    void DisposeSelf() override;

private:
    void Step();
    void Complete();
    void PlaceBall(const BallPathNodeVO& node);

    std::shared_ptr<Engine::UI::RectTransform> m_Ball;
    // The path record is held so that its own node list can be played without a copy.
    std::shared_ptr<BallPathVO> m_PathVO;
    const std::vector<BallPathNodeVO>* m_BallPath = nullptr;
    int32_t m_BallPathLength = 0;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_Handle;
    bool m_IsRunning = false;
    int32_t m_Index = 0;
    Engine::Vector3 m_BallPosition;
    Engine::Rect m_OriginalViewSize{0, 0, DESIGN_WIDTH, DESIGN_HEIGHT};
    float m_Scale = 1;
    Engine::Vector2 m_Offset;
};

}  // namespace Vexlo::Lotto::Game::PowerBall
