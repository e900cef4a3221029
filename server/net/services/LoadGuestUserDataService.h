#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/data/UserDataSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads the guest player; a valid answer becomes the current player.
class LoadGuestUserDataService : public BaseLotto20Service {
public:
    explicit LoadGuestUserDataService(const std::optional<std::string>& gmt);
    std::shared_ptr<Data::UserDataSRVO> ServerResponseVO;
    bool ShouldValidateAuth = false;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
