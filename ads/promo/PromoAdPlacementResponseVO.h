#pragma once

#include <string>
#include <vector>

#include "server/net/BaseServer20DataVO.h"

namespace Vexlo::Lotto::Ads::Data {

// The answer of the ad-placement call: the placements to show before and after a game.
class PromoAdPlacementResponseVO : public Vexlo::Lotto::Data::BaseServer20DataVO {
public:
    std::vector<std::string> PreRollAds;
    std::vector<std::string> PostRollAds;

    static constexpr auto Fields() {
        return FieldTable(Field("preRollAds", &PromoAdPlacementResponseVO::PreRollAds),
                          Field("postRollAds", &PromoAdPlacementResponseVO::PostRollAds));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Ads::Data
