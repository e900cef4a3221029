#include "server/net/ServerErrorVO.h"

namespace Vexlo::Lotto::Data {

void ServerErrorVO::DeserializeProperties() {
    auto s = Serialization();
    Message = s->DeserializeElement<std::string>("message");
    Name = s->DeserializeElement<std::string>("name");
}

}  // namespace Vexlo::Lotto::Data
