/*
 * Builds a fresh error record from a header key and a message key and hands it to the app
 * content's fatal error display; the logout code returns before any record is made.
 */
#include "lobby/AppLobbyLoadFailure.h"

#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

void AppLobbyLoadFailure::Show(int32_t errorCode) {
    if (errorCode == Data::ServerConstants::ERROR_CODE_LOGOUT_REQUIRED) return;
    auto vo = Data::GenericErrorDataVO::Create();
    Data::GenericErrorDataVOExtensions::AddHeader(vo, "CP_FE_HEADER", true);
    Data::GenericErrorDataVOExtensions::AddMessage(vo, "CP_FE_UNABLE_TO_LOGIN", true);
    AppContent::Instance()->ShowFatalError(vo, "", "", ERROR_CONTEXT, true, false);
}

}  // namespace Vexlo::Lotto::AppLobby
