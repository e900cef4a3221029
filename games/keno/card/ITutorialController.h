#pragma once

#include <string>

#include "assets/services/TutorialStepVO.h"
#include "engine/core/Vector3.h"

namespace Vexlo::Keno {

// The coaching of a keno card, by step id, as the card screen drives it.
class ITutorialController {
public:
    using State = Lotto::Manager::TutorialStepVO::State;

    virtual void ShowStep(const std::string& stepId) = 0;
    virtual void CompleteStep(const std::string& stepId) = 0;
    virtual State GetStepState(const std::string& stepId) const = 0;
    virtual void SetStepContentPosition(const std::string& stepId, const Engine::Vector3& position) = 0;
    virtual void HideSteps() = 0;

    virtual ~ITutorialController() = default;
};

}  // namespace Vexlo::Keno
