#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/app/AdTransactionVO.h"
#include "server/net/BaseServerDataVO.h"

namespace Vexlo::Lotto::Ads::Data {

// The 1.0 answer of the ad-network heartbeat: the transactions of six networks, read when "ok"
// (a missing list then reads empty); under any other status all six stay absent.
class AdNetworkHeartBeatSRVO : public Vexlo::Lotto::Data::BaseServerDataVO {
public:
    using Transactions = std::optional<std::vector<std::shared_ptr<AdTransactionVO>>>;

    Transactions TapjoyTransactions;
    Transactions AdColonyTransactions;
    Transactions VungleTransactions;
    Transactions AppLovinTransactions;
    Transactions FyberTransactions;
    Transactions MoPubTransactions;

    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Ads::Data
