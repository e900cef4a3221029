/*
 * Declares the request for past "Did I Win?" results, with a record type of its own, separate from
 * the single-drawing one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/keno/records/LoadPreviousKenoDidIWinsSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads the previous keno "Did I Win?" results.
class LoadPreviousKenoDidIWinsService : public BaseLotto20Service {
public:
    explicit LoadPreviousKenoDidIWinsService(const std::optional<std::string>& gmt);
    // Null until an answer is validated; copy the pointer to keep a result beyond the service's
    // life.
    std::shared_ptr<Data::LoadPreviousKenoDidIWinsSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
