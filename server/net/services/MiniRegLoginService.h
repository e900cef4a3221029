#pragma once

#include <memory>
#include <string>

#include "server/net/BaseLottoService.h"
#include "server/net/records/MiniRegLoginSRVO.h"

namespace Vexlo::Lotto::Net {

// Registers a player with e-mail and password (mini registration). A "bad" answer is a successful call whose
// IsValidLogin is false; only an "ok" answer naming an account signs the player in.
class MiniRegLoginService : public BaseLottoService {
public:
    MiniRegLoginService(const std::string& email, const std::string& password,
                        const std::string& confirmEmail, const std::string& confirmPassword);

    std::string Email;
    std::string UUID;
    std::string FullName;
    bool IsFullRegistered = false;
    std::string AuthTicket;
    bool ShouldValidateAuth = false;
    bool IsValidLogin = false;
    // On a rejection, the name of the error that rejected it (empty when the answer named none).
    std::string InvalidMessageKey;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
