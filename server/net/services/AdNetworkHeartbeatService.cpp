#include "server/net/services/AdNetworkHeartbeatService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

AdNetworkHeartbeatService::AdNetworkHeartbeatService(const std::optional<std::string>& gmt,
                                                     const std::optional<std::string>& email)
    : BaseLottoService(gmt, email) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_AD_NETWORK_HEARTBEAT);
}

std::string AdNetworkHeartbeatService::ToString() const {
    return "Vexlo.Lotto.Net.AdNetworkHeartbeatService";
}

bool AdNetworkHeartbeatService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Vexlo::Lotto::Ads::Data::AdNetworkHeartBeatSRVO>();
    if (!DeserializeVO(ResponseVO, data, false, true)) return false;
    TapjoyTransactions = ResponseVO->TapjoyTransactions;
    AdColonyTransactions = ResponseVO->AdColonyTransactions;
    VungleTransactions = ResponseVO->VungleTransactions;
    AppLovinTransactions = ResponseVO->AppLovinTransactions;
    FyberTransactions = ResponseVO->FyberTransactions;
    MoPubTransactions = ResponseVO->MoPubTransactions;
    return true;
}

}  // namespace Vexlo::Lotto::Net
