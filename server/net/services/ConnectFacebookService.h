/*
 * Declares the request that links a Facebook account to the player and keeps the server's answer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/net/BaseLotto20Service.h"
#include "server/net/records/ConnectFacebookSRVO.h"

namespace Vexlo::Lotto::Net {

// Connects the player's Facebook account.
class ConnectFacebookService : public BaseLotto20Service {
public:
    ConnectFacebookService(const std::optional<std::string>& gmt,
                           const std::optional<std::string>& facebookID,
                           const std::optional<std::string>& facebookTokenForBusiness,
                           const std::optional<std::string>& fbEmail, int32_t facebookFriendCount,
                           const std::optional<std::string>& authTicket, bool shouldMergeAccounts);
    // Check IsValidResponse here as well as the outcome of the call, since a refused ticket passes
    // as a successful call. Null until an answer is processed.
    std::shared_ptr<Data::ConnectFacebookSRVO> ServerResponseVO;

    // Returns a fixed dotted name, which does not follow a rename of the class.
    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
