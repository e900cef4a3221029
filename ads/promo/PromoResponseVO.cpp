/*
 * Reads the envelope first, then the lists of an accepted answer, and finally links the items back
 * to it.
 */
#include "ads/promo/PromoResponseVO.h"

#include "ads/promo/PromoConstants.h"
#include "ads/promo/PromoLaunchActivityVO.h"
#include "ads/promo/PromoTransactionVO.h"
#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Common::Promo {

void PromoResponseVO::DeserializeProperties() {
    BasePromoServerDataVO::DeserializeProperties();
    // ErrorCode is known only after the base read; a refused key, say 201, leaves both lists
    // untouched.
    if (ErrorCode != PromoConstants::ERROR_CODE_NONE) return;
    Tarsil::Data::ReadFields(*this, Fields());
    const auto self = SharedAs<PromoResponseVO>();
    for (const auto& activity : m_launchActivities)
        if (activity) activity->PromoResponseVO = self;
    for (const auto& transaction : m_transactions)
        if (transaction) transaction->PromoResponseVO = self;
}

}  // namespace Vexlo::Common::Promo
