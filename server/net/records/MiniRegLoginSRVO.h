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

    static constexpr auto Fields() {
        return FieldTable(Field("uuid", &MiniRegLoginSRVO::UUID), Field("email", &MiniRegLoginSRVO::Email),
                          Field("fullName", &MiniRegLoginSRVO::FullName),
                          Field("fullRegister", &MiniRegLoginSRVO::IsFullRegistered),
                          Field("authTicket", &MiniRegLoginSRVO::AuthTicket),
                          Field("validateAuth", &MiniRegLoginSRVO::ShouldValidateAuth));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
