#pragma once

#include <memory>
#include <vector>

#include "framework/command/AbstractCommand.h"
#include "results/winners/LottoWinnerVO.h"
#include "results/winners/LottoWinnersInitData.h"

namespace Vexlo::Lotto::Winners {

class LottoWinnersService;

// Fetches the winners into the init record: the answer's four lists, or four empty lists when
// the call fails. Always completes.
class CallLottoWinnersServiceCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit CallLottoWinnersServiceCommand(std::shared_ptr<LottoWinnersInitData> initData);

    static LottoWinnersInitData::WinnerList GetWinnerData(
        const std::vector<std::shared_ptr<LottoWinnerVO>>& winners);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void HandleSuccess();
    void HandleFailure();

    std::shared_ptr<LottoWinnersInitData> m_InitData;
    std::shared_ptr<LottoWinnersService> m_Service;
};

}  // namespace Vexlo::Lotto::Winners
