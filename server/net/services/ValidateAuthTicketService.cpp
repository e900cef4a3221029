/*
 * Asks the server to check an auth ticket, through a 1.0 call whose base class gets neither gmt
 * nor email.
 */
#include "server/net/services/ValidateAuthTicketService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

ValidateAuthTicketService::ValidateAuthTicketService(const std::string& authTicket)
    : BaseLottoService(std::nullopt, std::nullopt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_VALIDATE_AUTH_TICKET);
    AddParam("authTicket", authTicket);
}

std::string ValidateAuthTicketService::ToString() const {
    return "Vexlo.Lotto.Net.ValidateAuthTicketService";
}

bool ValidateAuthTicketService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Data::BaseServerDataVO>();
    // The last argument is false where the other calls here pass true, which fits an answer that
    // comes unencrypted.
    return DeserializeVO(ResponseVO, data, false, false);
}

}  // namespace Vexlo::Lotto::Net
