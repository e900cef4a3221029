#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "results/winners/LottoWinnerDataVO.h"

namespace Vexlo::Lotto::Winners {

// The winners screen's lists; none until the loading command has filled all four.
class LottoWinnersInitData : public Tarsil::Data::TAbstractDataVO {
public:
    using WinnerList = std::vector<std::shared_ptr<LottoWinnerDataVO>>;

    std::optional<WinnerList> DailyWinners;
    std::optional<WinnerList> LottoWinners;
    std::optional<WinnerList> InstantWinnersRecent;
    std::optional<WinnerList> InstantWinnersTop;
};

}  // namespace Vexlo::Lotto::Winners
