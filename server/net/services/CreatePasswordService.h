/*
 * Declares the request that sets a password for the current player.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/net/BaseLotto20Service.h"
#include "server/net/records/CreatePasswordSRVO.h"

namespace Vexlo::Lotto::Net {

// Sets the player's password.
class CreatePasswordService : public BaseLotto20Service {
public:
    CreatePasswordService(const std::string& password, const std::string& confirmPassword);
    // Holds the answer once it has been processed, also when it was rejected, so a non-null
    // pointer alone does not mean the password was set.
    std::shared_ptr<Data::CreatePasswordSRVO> Response;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
