#include "server/net/services/CheckNonVevazEdedeLottoResultsService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

CheckNonVevazEdedeLottoResultsService::CheckNonVevazEdedeLottoResultsService(
    const std::optional<std::string>& gmt, const Tarsil::System::DateTime& date)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_CHECK_NON_POWER_PRIZE_LOTTO_RESULTS);
    AddParam("resultDate", date.ToShortDateString());
}

std::string CheckNonVevazEdedeLottoResultsService::ToString() const {
    return "Vexlo.Lotto.Net.CheckNonVevazEdedeLottoResultsService";
}

bool CheckNonVevazEdedeLottoResultsService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    NonVevazEdedeCardsDataVO = Make<Data::LottoPathCardsDataVO>();
    return DeserializeVO(NonVevazEdedeCardsDataVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
