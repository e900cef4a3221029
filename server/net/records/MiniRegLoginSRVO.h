#pragma once

#include <string>

#include "server/net/BaseServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The 1.0 sign-in answer; its fields are read only when the status is "ok".
class MiniRegLoginSRVO : public BaseServerDataVO {
public:
    std::string UUID;
    std::string Email;
    std::string FullName;
    bool IsFullRegistered = false;
    std::string AuthTicket;
    bool ShouldValidateAuth = false;

    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
