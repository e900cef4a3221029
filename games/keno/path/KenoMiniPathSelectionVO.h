#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Keno {

// The mini path a player chose (or the one already running): its id, -1 when the player left the
// choices, 0 before anything was written.
class KenoMiniPathSelectionVO : public Tarsil::Data::TAbstractDataVO {
public:
    static constexpr int32_t LEFT = -1;

    int32_t SelectedMiniPathId = 0;
};

}  // namespace Vexlo::Keno
