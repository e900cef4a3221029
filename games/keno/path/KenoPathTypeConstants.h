#pragma once

namespace Vexlo::Keno {

// The node types of the keno path; any other type ends the path.
struct KenoPathTypeConstants {
    static constexpr char KENO_CARD[] = "kenoCard";
    static constexpr char MINI_PATH[] = "miniPath";
    static constexpr char SLOT_MACHINE[] = "slotMachine";
    static constexpr char SCRATCH_CARD[] = "scratchCard";
    static constexpr char ADVERTISEMENT[] = "advertisement";
};

}  // namespace Vexlo::Keno
