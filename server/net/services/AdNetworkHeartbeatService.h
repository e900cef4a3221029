#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/app/AdNetworkHeartBeatSRVO.h"
#include "server/net/BaseLottoService.h"

namespace Vexlo::Lotto::Net {

// The ad-network heartbeat with the transactions of six networks.
class AdNetworkHeartbeatService : public BaseLottoService {
public:
    AdNetworkHeartbeatService(const std::optional<std::string>& gmt, const std::optional<std::string>& email);
    std::shared_ptr<Vexlo::Lotto::Ads::Data::AdNetworkHeartBeatSRVO> ResponseVO;
    using Transactions = Vexlo::Lotto::Ads::Data::AdNetworkHeartBeatSRVO::Transactions;
    Transactions TapjoyTransactions;
    Transactions AdColonyTransactions;
    Transactions VungleTransactions;
    Transactions AppLovinTransactions;
    Transactions FyberTransactions;
    Transactions MoPubTransactions;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
