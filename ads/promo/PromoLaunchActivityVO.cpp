/*
 * Fills an activity's type and parameters; the link to its answer is set elsewhere.
 */
#include "ads/promo/PromoLaunchActivityVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Common::Promo {

void PromoLaunchActivityVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Common::Promo
