/*
 * Declares the recent winners request, which needs nothing from its caller, and the record holding
 * its answer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/keno/records/LoadKenoRecentWinnersSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads the recent keno winners; sent without a player.
class LoadKenoRecentWinnersService : public BaseLotto20Service {
public:
    LoadKenoRecentWinnersService();
    // Stays null until ValidateResponseData runs, so read it only after the call has finished.
    std::shared_ptr<Data::LoadKenoRecentWinnersSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
