#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The partial wins of one card kind; built by PartialWinDataVO, never read from JSON.
class PartialWinCardVO : public Tarsil::Data::TAbstractDataVO {
public:
    PartialWinCardVO() = default;
    PartialWinCardVO(std::string name, int32_t cards, int32_t tokens, int32_t cash);

    std::string Name;
    int32_t Cards = 0;
    int32_t Tokens = 0;
    int32_t Cash = 0;
};

}  // namespace Vexlo::Lotto::Data
