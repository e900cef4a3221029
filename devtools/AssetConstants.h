#pragma once

namespace Vexlo::Lotto {

// Layout ids of the developer screens.
struct AssetConstants {
    static constexpr char VIEW_AD_SIMULATION_PREFAB[] = "ViewAdSimulation_TProc.prefab";
};

}  // namespace Vexlo::Lotto
