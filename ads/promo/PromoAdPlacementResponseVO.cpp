/*
 * Reads the base answer's own fields first, then the two placement lists from the same JSON.
 */
#include "ads/promo/PromoAdPlacementResponseVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Ads::Data {

void PromoAdPlacementResponseVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Ads::Data
