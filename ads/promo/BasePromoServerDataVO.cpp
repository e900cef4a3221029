/*
 * Fills the answer's error code and description from the JSON fields the table names.
 */
#include "ads/promo/BasePromoServerDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Common::Promo {

void BasePromoServerDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Common::Promo
