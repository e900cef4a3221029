/*
 * Requests the published winners and keeps the parsed answer in Response, where the success
 * handler of the calling command picks it up.
 */
#include "results/winners/LottoWinnersService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Winners {

LottoWinnersService::LottoWinnersService() : BaseLotto20Service(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + Data::ServerConstants::URL_LOTTO_WINNERS);
}

std::string LottoWinnersService::ToString() const {
    return "Vexlo.Lotto.Winners.LottoWinnersService";
}

bool LottoWinnersService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Each answer gets a new record, so no winners of an earlier one remain in it.
    Response = Make<LottoWinnersServiceResponseVO>();
    return DeserializeVO(Response, data, false, true);
}

}  // namespace Vexlo::Lotto::Winners
