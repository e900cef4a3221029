/*
 * Declares the request that completes a keno mini path, together with the record its answer is
 * parsed into.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/keno/records/CompleteKenoMiniPathSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Completes a keno mini path.
class CompleteKenoMiniPathService : public BaseLotto20Service {
public:
    CompleteKenoMiniPathService(const std::optional<std::string>& uuid, int32_t pathGameSetItemId);
    // Null before the first answer. A non-null record may still carry one of the accepted error
    // codes.
    std::shared_ptr<Data::CompleteKenoMiniPathSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
