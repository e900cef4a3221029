#include "ads/promo/PromoAdPlacementResponseVO.h"

namespace Vexlo::Lotto::Ads::Data {

void PromoAdPlacementResponseVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    auto s = Serialization();
    PreRollAds = s->DeserializeList<std::string>("preRollAds");
    PostRollAds = s->DeserializeList<std::string>("postRollAds");
}

}  // namespace Vexlo::Lotto::Ads::Data
