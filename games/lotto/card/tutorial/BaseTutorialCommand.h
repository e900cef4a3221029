#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Engine {
class SceneObject;
}
namespace Tarsil::DelayedExecution {
class UpdateHandle;
}
namespace Tarsil::UGUI {
class InvisibleButton;
}

namespace Vexlo::Lotto::Cards {

class ILottoCardTutorialEvent;

// Base of the lotto card's coaching steps: each shows its hint container while it runs.
class BaseTutorialCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit BaseTutorialCommand(std::shared_ptr<Engine::SceneObject> container)
        : m_Container(std::move(container)) {}

    void ShowContainer();
    void HideContainer();
    // False in debug, otherwise the tutorial manager's answer.
    bool IsFlagPassed(const std::string& flag) const;
    void SaveFlag(const std::string& flag, bool status) const;

protected:
    void ExecuteActual() override {}
    void DisposeSelf() override;

    static void SetShown(const std::shared_ptr<Tarsil::UGUI::InvisibleButton>& blocker, bool shown);
    // Cancels the calls, then disposes the handle.
    static void DisposeHandle(std::shared_ptr<Tarsil::DelayedExecution::UpdateHandle>& handle,
                              std::initializer_list<uint32_t*> calls);

    std::shared_ptr<Engine::SceneObject> m_Container;
    bool m_IsDebug = false;
};

}  // namespace Vexlo::Lotto::Cards
