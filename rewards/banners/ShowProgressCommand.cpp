/*
 * Plays a strip down, moves a slider to its new value, pauses and sends the strip back up. The
 * steps run strictly one after another in one sequence, and the inherited Run completes the
 * command when it ends.
 */
#include "rewards/banners/ShowProgressCommand.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Vexlo::Lotto::Notification {

using namespace Engine::Tweening;

ShowProgressCommand::ShowProgressCommand(std::shared_ptr<Engine::UI::RectTransform> container,
                                         std::shared_ptr<Engine::UI::Slider> progressSlider,
                                         int32_t progressValue)
    : ShowContainerCommand(std::move(container)),
      m_ProgressSlider(std::move(progressSlider)),
      m_CurrentProgress(progressValue) {}

void ShowProgressCommand::ExecuteActual() {
    if (!Container) {
        CompleteCommand();
        return;
    }
    ActivateContainer();
    Tweens::Kill(Container);
    // The slider is a tween target of its own, so killing the container's tweens does not cover
    // it.
    if (m_ProgressSlider) Tweens::Kill(m_ProgressSlider);
    auto sequence = Tweens::NewSequence();
    sequence->Append(ShowContainer());
    // The slider is optional: with it the run takes 0.5 + 0.5 + 1.5 + 0.5 = 3 s, without it 2.5 s.
    if (m_ProgressSlider)
        sequence->Append(ValueTo(m_ProgressSlider, static_cast<float>(m_CurrentProgress), SLIDER_SECONDS)
                             ->SetEase(Ease::OutQuad));
    sequence->AppendInterval(PRE_HIDE_DELAY);
    sequence->Append(HideContainer(0));
    Run(sequence);
}

void ShowProgressCommand::DisposeSelf() {
    m_ProgressSlider.reset();
    ShowContainerCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Notification
