#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "games/lotto/card/tutorial/BaseTutorialCommand.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Tarsil::UGUI {
class BaseLottoUGUIButton;
class InvisibleButton;
}  // namespace Tarsil::UGUI

namespace Vexlo::Lotto::Cards {

// The jackpot hint: a blocker tap or 4 s end it. The card does not run it.
class TutorialJackpotCommand : public BaseTutorialCommand {
public:
    static constexpr float COMPLETE_SECONDS = 4.0f;
    TutorialJackpotCommand(std::shared_ptr<Engine::SceneObject> container,
                           std::shared_ptr<Tarsil::UGUI::InvisibleButton> blocker);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Finish();
    void Stop();

    std::shared_ptr<Tarsil::UGUI::InvisibleButton> m_Blocker;
    std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_CompleteCall = 0;
};

}  // namespace Vexlo::Lotto::Cards
