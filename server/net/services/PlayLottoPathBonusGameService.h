/*
 * Declares the bonus game request, whose endpoint is chosen by the caller, and the record for its
 * answer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/lotto/records/PlayLottoPathBonusGameSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Plays the bonus game of a path at the submission path given.
class PlayLottoPathBonusGameService : public BaseLotto20Service {
public:
    PlayLottoPathBonusGameService(const std::string& url, const std::optional<std::string>& gmt,
                                  const std::optional<std::string>& email, int32_t pathGameSetItemId);
    // Null until ValidateResponseData runs, and replaced by a new record each time, so fetch it
    // again after another answer.
    std::shared_ptr<Data::PlayLottoPathBonusGameSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
