#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Keno {

// The picks of one keno card on their way from the card screen, which fills them sorted, to the
// submit command.
class KenoCardSelectionVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::vector<int32_t> KenoNumbers;
};

}  // namespace Vexlo::Keno
