#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/promo/BasePromoServerDataVO.h"

namespace Vexlo::Common::Promo {

class PromoLaunchActivityVO;
class PromoTransactionVO;

// The promo service's answer about one key: where the app should take the player and which
// rewards to show. The lists are read only when the key was accepted (code 0); each item links
// back to this answer.
class PromoResponseVO : public BasePromoServerDataVO {
public:
    using ActivityList = std::vector<std::shared_ptr<PromoLaunchActivityVO>>;
    using TransactionList = std::vector<std::shared_ptr<PromoTransactionVO>>;

    explicit PromoResponseVO(std::string promoKey) : m_promoKey(std::move(promoKey)) {}

    const std::string& PromoKey() const { return m_promoKey; }
    const ActivityList& GetLaunchActivities() const { return m_launchActivities; }
    const TransactionList& GetTransactions() const { return m_transactions; }

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(Field("launchActivities", &PromoResponseVO::m_launchActivities),
                          Field("transactions", &PromoResponseVO::m_transactions));
    }

    std::string m_promoKey;
    ActivityList m_launchActivities;
    TransactionList m_transactions;
};

}  // namespace Vexlo::Common::Promo
