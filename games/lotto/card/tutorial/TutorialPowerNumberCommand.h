#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "games/lotto/card/tutorial/TutorialEventCommand.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Vexlo::Lotto::Cards {

// Pick the power number: the hint shows 1 s into the step and hides at 5 s; a power-number tap or
// a quick pick ends the step.
class TutorialPowerNumberCommand : public TutorialEventCommand {
public:
    static constexpr float SHOW_SECONDS = 1.0f;
    static constexpr float HIDE_SECONDS = 5.0f;
    TutorialPowerNumberCommand(std::shared_ptr<Engine::SceneObject> container,
                               std::weak_ptr<ILottoCardTutorialEvent> events);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleCardAction();
    void Stop();

    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_ShowCall = 0;
    uint32_t m_HideCall = 0;
};

}  // namespace Vexlo::Lotto::Cards
