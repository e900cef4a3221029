/*
 * Fills a transaction's type and parameters; the link to its answer is set elsewhere.
 */
#include "ads/promo/PromoTransactionVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Common::Promo {

void PromoTransactionVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Common::Promo
