#pragma once

#include <memory>

#include "framework/ui/AbstractCanvasElement.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
class Slider;
}  // namespace Engine::UI
namespace Engine::Tweening {
class Sequence;
}
namespace Vexlo::Lotto::Data {
class UnlockProgressVO;
}

namespace Vexlo::Lotto::AppLobby {

// A tile's progress towards its unlock, with a lock that opens when the unlock is celebrated: on
// "UnlockProgressComplete_<name>" the shackle turns open, the bar fades out and goes. A bar whose
// unlock was celebrated before goes at once.
class SidebarProgressBarComponent : public Tarsil::UGUI::AbstractCanvasElement {
public:
    static constexpr char UNLOCK_MESSAGE_PREFIX[] = "UnlockProgressComplete_";
    static constexpr float UNLOCK_DELAY_SECONDS = 0.5f;
    static constexpr float UNLOCK_ROTATE_SECONDS = 0.6f;
    static constexpr float UNLOCK_FADE_SECONDS = 0.4f;
    static constexpr float UNLOCK_SHACKLE_ANGLE = -45.0f;

    // Set in the layout asset.
    std::shared_ptr<Engine::UI::Slider> m_ProgressSlider;
    std::shared_ptr<Engine::UI::RectTransform> m_LockTop;
    std::shared_ptr<Engine::UI::CanvasGroup> m_CanvasGroup;

    void UpdateProgressBar(const std::shared_ptr<Data::UnlockProgressVO>& unlockProgressVO);

protected:
    void DisposeSelf() override;

private:
    void Unsubscribe();
    void PlayUnlockAnimation();

    std::shared_ptr<Data::UnlockProgressVO> m_UnlockProgressVO;
    std::shared_ptr<Engine::Tweening::Sequence> m_UnlockSequence;
};

}  // namespace Vexlo::Lotto::AppLobby
