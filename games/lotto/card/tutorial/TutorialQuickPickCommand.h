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

class LottoNumberManager;

// Pick numbers or quick pick: the hint hides after 4 s or at the first pick or quick pick; the
// step ends at the first of those after which the main pick is complete.
class TutorialQuickPickCommand : public TutorialEventCommand {
public:
    static constexpr float HIDE_SECONDS = 4.0f;
    TutorialQuickPickCommand(std::shared_ptr<Engine::SceneObject> container,
                             std::shared_ptr<LottoNumberManager> numberManager,
                             std::weak_ptr<ILottoCardTutorialEvent> events);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleCardAction();
    void Stop();

    std::shared_ptr<LottoNumberManager> m_NumberManager;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_HideCall = 0;
};

}  // namespace Vexlo::Lotto::Cards
