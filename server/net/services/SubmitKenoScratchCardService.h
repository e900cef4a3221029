/*
 * Wraps the keno path's scratch card play as a 2.0 service for the current player.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "games/keno/records/SubmitKenoScratchCardSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Plays a keno path's bonus scratch card.
class SubmitKenoScratchCardService : public BaseLotto20Service {
public:
    explicit SubmitKenoScratchCardService(int32_t pathGameSetItemId);
    // Null until an answer has been handled, and set even when that answer is refused.
    std::shared_ptr<Data::SubmitKenoScratchCardSRVO> Response;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
