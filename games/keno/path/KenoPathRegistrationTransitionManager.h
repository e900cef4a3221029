#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Vexlo::Keno {

// Moves the keno registration modal's parts in and out: the background fades in while the bottom
// panel rises from 800 below and the top panel drops from 800 above, then the close button grows
// back; out, the panels leave and the close button shrinks at once, the background fading after.
class KenoPathRegistrationTransitionManager : public Lotto::UI::BaseTransitionManager {
public:
    static constexpr float OFFSET = 800.0f;

    std::shared_ptr<Engine::UI::Image> BG;
    std::shared_ptr<Engine::UI::RectTransform> TopVisuals;
    std::shared_ptr<Engine::UI::RectTransform> BottomVisuals;
    std::shared_ptr<Engine::UI::RectTransform> CloseBtn;

    // Keeps the laid-out places and puts every part where the intro starts from.
    void Init();
    std::shared_ptr<Engine::Tweening::Sequence> StartIntro();
    std::shared_ptr<Engine::Tweening::Sequence> StartOutro();

protected:
    void DisposeSelf() override;

private:
    Engine::Vector3 m_CloseStartScale;
    Engine::Vector2 m_TopVisualsStartPos;
    Engine::Vector2 m_TopVisualsEndPos;
    Engine::Vector2 m_BottomVisualsStartPos;
    Engine::Vector2 m_BottomVisualsEndPos;
};

}  // namespace Vexlo::Keno
