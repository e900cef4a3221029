/*
 * Turns sign-in answers into player state for the login services. ReadPlayer parses the answer and
 * installs its player, while NamesAccount is the test that the SignIn template in the header
 * applies before copying login fields.
 */
#include "server/net/services/SignInAnswer.h"

#include <algorithm>

#include "server/data/UserDataSRVO.h"
#include "server/net/BaseLotto20Service.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

bool SignInAnswer::ReadPlayer(BaseLotto20Service& service, const std::shared_ptr<Data::UserDataSRVO>& record,
                              Tarsil::Net::RESTResponseData& data, std::initializer_list<int32_t> offerCodes,
                              bool* shouldValidateAuth) {
    if (service.DeserializeVO(record, data, false, true)) {
        // A valid answer without a user still succeeds but leaves the current player and
        // shouldValidateAuth untouched.
        if (record->User) {
            AppContent::Instance()->SetUserData(record->User);
            if (shouldValidateAuth) *shouldValidateAuth = record->User->ShouldValidateAuth;
        }
        return true;
    }
    // A refused answer has left IsValidResponse false; an offer still reaches the success handler.
    return std::find(offerCodes.begin(), offerCodes.end(), record->ErrorCode) != offerCodes.end();
}

bool SignInAnswer::NamesAccount(const Data::MiniRegLoginSRVO& record) {
    // An "ok" status with an empty UUID gives false.
    return record.Status == Data::ServerConstants::STATUS_OK && !record.UUID.empty();
}

}  // namespace Vexlo::Lotto::Net
