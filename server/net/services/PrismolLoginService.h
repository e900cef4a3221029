#pragma once

#include <memory>
#include <string>

#include "server/net/BaseLottoService.h"
#include "server/net/records/PrismolLoginSRVO.h"

namespace Vexlo::Lotto::Net {

// Signs in through the central sign-in service. A "bad" answer is a successful call whose IsValidLogin is
// false; only an "ok" answer naming an account signs the player in.
class PrismolLoginService : public BaseLottoService {
public:
    PrismolLoginService(const std::string& email, const std::string& password);

    std::string Email;
    std::string UUID;
    std::string FullName;
    bool IsFullRegistered = false;
    std::string AuthTicket;
    bool ShouldValidateAuth = false;
    bool IsValidLogin = false;
    bool AccountLocked = false;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
