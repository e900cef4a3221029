/*
 * Declares the request for a section's ad placements and holds the parsed answer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/promo/PromoAdPlacementResponseVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads the ad placements of a section.
class GetAdPlacementService : public BaseLotto20Service {
public:
    // Explicit, so that a plain string is not silently turned into a request.
    explicit GetAdPlacementService(const std::string& placementSection);
    std::shared_ptr<Vexlo::Lotto::Ads::Data::PromoAdPlacementResponseVO> Response;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
