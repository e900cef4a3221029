#include "server/net/records/MiniRegLoginSRVO.h"

namespace Vexlo::Lotto::Data {

void MiniRegLoginSRVO::DeserializeProperties() {
    BaseServerDataVO::DeserializeProperties();
    if (!IsStatusOk()) return;
    auto s = Serialization();
    UUID = s->DeserializeElement<std::string>("uuid");
    Email = s->DeserializeElement<std::string>("email");
    FullName = s->DeserializeElement<std::string>("fullName");
    IsFullRegistered = s->DeserializeElement<bool>("fullRegister");
    AuthTicket = s->DeserializeElement<std::string>("authTicket");
    ShouldValidateAuth = s->DeserializeElement<bool>("validateAuth");
}

}  // namespace Vexlo::Lotto::Data
