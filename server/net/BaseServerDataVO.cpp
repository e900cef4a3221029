#include "server/net/BaseServerDataVO.h"

#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::Data {

bool BaseServerDataVO::IsStatusOk() const {
    return Status == ServerConstants::STATUS_OK;
}

void BaseServerDataVO::DeserializeProperties() {
    auto s = Serialization();
    Status = s->DeserializeElement<std::string>("status");
    Errors.reset();
    if (Status == ServerConstants::STATUS_BAD) Errors = s->DeserializeListVO<ServerErrorVO>("errors");
}

}  // namespace Vexlo::Lotto::Data
