/*
 * Declares the leaderboard request and the record that its answer fills. It also serves as the
 * base of a mock that supplies its own answer text.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/keno/records/LoadKenoLeaderboardSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads the daily keno leaderboard; the e-mail is not sent.
class LoadKenoLeaderboardService : public BaseLotto20Service {
public:
    LoadKenoLeaderboardService(const std::optional<std::string>& gmt,
                               const std::optional<std::string>& email);
    // Null until an answer has been validated, so check it before reading.
    std::shared_ptr<Data::LoadKenoLeaderboardSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
