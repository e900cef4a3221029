/*
 * Wraps the casual slots submission as a 2.0 service that needs nothing but a machine id from its
 * caller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "path/data/SubmitCasualSlotsScoreSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Submits a casual slots score.
class SubmitCasualSlotsScoreService : public BaseLotto20Service {
public:
    explicit SubmitCasualSlotsScoreService(int32_t machineId);
    // Null until an answer has been handled, then replaced by each further one.
    std::shared_ptr<SubmitCasualSlotsScoreSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
