#pragma once

namespace Vexlo::Lotto::Data {

// The card kinds that partial wins are counted by.
class PartialWinConstants {
public:
    PartialWinConstants() = delete;

    static constexpr char CARD_TYPE_STANDARD[] = "Standard";
    static constexpr char CARD_TYPE_POWER_PRIZE[] = "VevazEdede";
    static constexpr char CARD_TYPE_MEGA_PRIZE[] = "MegaPrize";
};

}  // namespace Vexlo::Lotto::Data
