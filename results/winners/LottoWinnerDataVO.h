#pragma once

#include <string>
#include <utility>

#include "framework/data/TAbstractDataVO.h"
#include "path/load/PrizeType.h"

namespace Vexlo::Lotto::Winners {

// One winner as the winners screen holds it.
class LottoWinnerDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    LottoWinnerDataVO() = default;
    LottoWinnerDataVO(std::string prizeDescription, Data::PrizeType prizeType, std::string source,
                      std::string name, std::string location, std::string winningPlatform)
        : PrizeDescription(std::move(prizeDescription)),
          PrizeType(prizeType),
          Source(std::move(source)),
          Name(std::move(name)),
          Location(std::move(location)),
          WinningPlatform(std::move(winningPlatform)) {}

    std::string PrizeDescription;
    Data::PrizeType PrizeType = Data::PrizeType::None;
    std::string Source;
    std::string Name;
    std::string Location;
    std::string WinningPlatform;
};

// Pads a list: shown as a cell that keeps its place and shows nothing.
class NullLottoWinnerDataVO : public LottoWinnerDataVO {};

}  // namespace Vexlo::Lotto::Winners
