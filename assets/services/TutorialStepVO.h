#pragma once

#include <memory>

namespace Engine {
class SceneObject;
}

namespace Vexlo::Lotto::Manager {

// The state of one step of a tutorial screen, with the scene object that shows it.
class TutorialStepVO {
public:
    enum class State { New = 0, Showing = 1, Complete = 2 };

    explicit TutorialStepVO(std::shared_ptr<Engine::SceneObject> display) : m_Display(std::move(display)) {}

    const std::shared_ptr<Engine::SceneObject>& Display() const { return m_Display; }
    void SetDisplay(std::shared_ptr<Engine::SceneObject> display) { m_Display = std::move(display); }

    State CurrentState = State::New;

private:
    std::shared_ptr<Engine::SceneObject> m_Display;
};

}  // namespace Vexlo::Lotto::Manager
