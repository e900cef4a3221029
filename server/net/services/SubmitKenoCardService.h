/*
 * Wraps a keno card submission as a 2.0 service, for a given player or for the current one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/keno/records/SubmitKenoCardSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Submits a keno card.
class SubmitKenoCardService : public BaseLotto20Service {
public:
    SubmitKenoCardService(const std::optional<std::string>& gmt, const std::vector<int32_t>& kenoCardPicks,
                          int32_t pathGameSetItemId);
    // For the current player; itemId is sent as pathGameSetItemId.
    SubmitKenoCardService(const std::vector<int32_t>& kenoCardPicks, int32_t itemId);
    // Null until an answer is handled; a refused answer replaces the record too, so a non-null
    // value does not prove success.
    std::shared_ptr<Data::SubmitKenoCardSRVO> Response;
    // The numbers in decimal, separated by ",".
    static std::string StringifyIntList(const std::vector<int32_t>& numbers);

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
