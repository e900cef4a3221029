#pragma once

#include "games/keno/card/ITutorialController.h"

namespace Vexlo::Keno {

// No coaching: every step counts as complete and nothing is ever shown.
class NullKenoTutorialController : public ITutorialController {
public:
    void ShowStep(const std::string&) override {}
    void CompleteStep(const std::string&) override {}
    State GetStepState(const std::string&) const override { return State::Complete; }
    void SetStepContentPosition(const std::string&, const Engine::Vector3&) override {}
    void HideSteps() override {}
};

}  // namespace Vexlo::Keno
