#pragma once

#include <cstdint>
#include <memory>

#include "rewards/banners/ShowContainerCommand.h"

namespace Engine::UI {
class Slider;
}

namespace Vexlo::Lotto::Notification {

// The strip that counts the games still to play: it comes down, its slider moves to the new
// progress, and it goes back up 1.5 s later.
class ShowProgressCommand : public ShowContainerCommand {
public:
    static constexpr float PRE_HIDE_DELAY = 1.5f;
    static constexpr float SLIDER_SECONDS = 0.5f;

    ShowProgressCommand(std::shared_ptr<Engine::UI::RectTransform> container,
                        std::shared_ptr<Engine::UI::Slider> progressSlider, int32_t progressValue);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Engine::UI::Slider> m_ProgressSlider;
    int32_t m_CurrentProgress = 0;
};

}  // namespace Vexlo::Lotto::Notification
