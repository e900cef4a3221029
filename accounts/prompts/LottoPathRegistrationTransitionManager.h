#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "shell/screens/BaseTransitionManager.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vexlo::Lotto::UI {

// Moves the path registration modals in and out: the top panel drops in from 800 above, then the
// close button grows back; out, both go at once.
class LottoPathRegistrationTransitionManager : public BaseTransitionManager {
public:
    static constexpr float TOP_OFFSET = 800.0f;

    std::shared_ptr<Engine::UI::RectTransform> TopVisuals;
    std::shared_ptr<Engine::UI::RectTransform> CloseBtn;

    // Keeps the laid-out places and puts both parts where the intro starts from.
    void Init();
    std::shared_ptr<Engine::Tweening::Sequence> StartIntro();
    std::shared_ptr<Engine::Tweening::Sequence> StartOutro();

protected:
    void DisposeSelf() override;

private:
    Engine::Vector2 m_TopVisualsStartPos;
    Engine::Vector2 m_TopVisualsEndPos;
    Engine::Vector3 m_CloseStartScale;
};

}  // namespace Vexlo::Lotto::UI
