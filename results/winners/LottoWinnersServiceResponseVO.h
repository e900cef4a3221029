#pragma once

#include <memory>
#include <vector>

#include "results/winners/LottoWinnerVO.h"
#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Winners {

// The winners answer: four lists in the server's order, each empty when its key is missing, and
// all empty after a non-zero error code. Entries that are no object are left out.
class LottoWinnersServiceResponseVO : public Data::BaseServer20DataVO {
public:
    using WinnerList = std::vector<std::shared_ptr<LottoWinnerVO>>;

    WinnerList DailyWinners;
    WinnerList LottoWinners;
    WinnerList InstantWinnersRecent;
    WinnerList InstantWinnersTop;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("dailyWinners", &LottoWinnersServiceResponseVO::DailyWinners),
                          ReadOnly("lottoWinners", &LottoWinnersServiceResponseVO::LottoWinners),
                          ReadOnly("iweRecentWinners", &LottoWinnersServiceResponseVO::InstantWinnersRecent),
                          ReadOnly("iweTopWinners", &LottoWinnersServiceResponseVO::InstantWinnersTop));
    }
};

}  // namespace Vexlo::Lotto::Winners
