/*
 * Asks the server for the lotto results of one day: the constructor fixes the address and the
 * date, and the answer is later read into a record that the caller picks up from the service.
 */
#include "server/net/services/CheckVevazEdedeLottoResultsService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

CheckVevazEdedeLottoResultsService::CheckVevazEdedeLottoResultsService(const std::optional<std::string>& gmt,
                                                                       const Tarsil::System::DateTime& date)
    : BaseLotto20Service(gmt) {
    // Environment is read when the service is built, so a later change to it does not move a
    // request that already exists.
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_CHECK_POWER_PRIZE_LOTTO_RESULTS);
    AddParam("resultDate", date.ToShortDateString());
}

std::string CheckVevazEdedeLottoResultsService::ToString() const {
    return "Vexlo.Lotto.Net.CheckVevazEdedeLottoResultsService";
}

bool CheckVevazEdedeLottoResultsService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // A new record is made for each answer, before parsing.
    VevazEdedeCardsDataVO = Make<Data::LottoPathCardsDataVO>();
    return DeserializeVO(VevazEdedeCardsDataVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
