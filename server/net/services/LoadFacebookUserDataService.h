/*
 * Declares the Facebook player load. A caller starts it, then reads the record and the
 * authentication flag together to decide how the sign-in goes on.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/data/UserDataSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads a Facebook player; recognised users, existing accounts and account offers are valid calls with
// IsValidResponse false.
class LoadFacebookUserDataService : public BaseLotto20Service {
public:
    LoadFacebookUserDataService(const std::optional<std::string>& gmt,
                                const std::optional<std::string>& email,
                                const std::optional<std::string>& fbBusinessToken,
                                const std::optional<std::string>& fullName,
                                const std::optional<std::string>& confirmedEmail,
                                const std::optional<std::string>& oldUUID,
                                const std::optional<std::string>& oldEmail, bool mergeAccounts);
    // May describe an account offer instead of a signed-in player, so test IsValidResponse before
    // using it as the player.
    std::shared_ptr<Data::UserDataSRVO> ServerResponseVO;
    // Passed by address to the sign-in reader during validation. It starts as false, so it says
    // nothing before an answer has been processed.
    bool ShouldValidateAuth = false;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
