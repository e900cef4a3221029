#pragma once

namespace Vexlo::Keno {

// The ids of the keno card's coaching steps.
struct KenoTutorialStepConstants {
    static constexpr char STEP_1[] = "Step_1";
    static constexpr char STEP_2[] = "Step_2";
    static constexpr char STEP_3[] = "Step_3";
    static constexpr char STEP_4[] = "Step_4";
};

}  // namespace Vexlo::Keno
