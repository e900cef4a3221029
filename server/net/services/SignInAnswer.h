#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "server/net/records/MiniRegLoginSRVO.h"

namespace Tarsil::Net {
class RESTResponseData;
}
namespace Vexlo::Lotto::Data {
class UserDataSRVO;
}

namespace Vexlo::Lotto::Net {

class BaseLotto20Service;

// What the sign-in calls do alike with their answers.
class SignInAnswer {
public:
    // The 2.0 player loads (guest, e-mail, Facebook). Parses the answer into the record; a valid
    // answer's player becomes the current player, and its ShouldValidateAuth goes to
    // shouldValidateAuth when one is given. An answer with one of the offer codes (an existing
    // account, an account to merge, ...) is still a successful call, with IsValidResponse false, so
    // that the success handler can lead the player on. Returns ValidateResponseData's result.
    static bool ReadPlayer(BaseLotto20Service& service, const std::shared_ptr<Data::UserDataSRVO>& record,
                           Tarsil::Net::RESTResponseData& data, std::initializer_list<int32_t> offerCodes,
                           bool* shouldValidateAuth = nullptr);

    // The 1.0 sign-ins (central sign-in, mini registration), once no error of theirs was returned:
    // only an "ok" answer naming an account signs the player in. Sets the service's IsValidLogin and,
    // when it signs in, copies the six login fields of the answer; returns IsValidLogin.
    template <typename Service>
    static bool SignIn(Service& service, const Data::MiniRegLoginSRVO& record) {
        service.IsValidLogin = NamesAccount(record);
        if (service.IsValidLogin) {
            service.UUID = record.UUID;
            service.Email = record.Email;
            service.FullName = record.FullName;
            service.IsFullRegistered = record.IsFullRegistered;
            service.AuthTicket = record.AuthTicket;
            service.ShouldValidateAuth = record.ShouldValidateAuth;
        }
        return service.IsValidLogin;
    }

private:
    static bool NamesAccount(const Data::MiniRegLoginSRVO& record);
};

}  // namespace Vexlo::Lotto::Net
