#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/data/UserDataSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads an e-mail account's player; existing accounts and merge offers are valid calls with IsValidResponse
// false.
class LoadEmailUserDataService : public BaseLotto20Service {
public:
    LoadEmailUserDataService(const std::optional<std::string>& gmt, const std::optional<std::string>& email,
                             const std::optional<std::string>& fullName, bool fullRegistered,
                             const std::optional<std::string>& oldUuid,
                             const std::optional<std::string>& oldEmail, bool mergeAccounts, bool autoLogin);
    std::shared_ptr<Data::UserDataSRVO> ServerResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
