#include "server/data/EnvironmentVO.h"

namespace Vexlo::Lotto::Data {

void EnvironmentVO::SerializeProperties() {
    Serialization()->SerializeElement("Environment", Environment);
}

void EnvironmentVO::DeserializeProperties() {
    Environment = Serialization()->DeserializeElement<std::string>("Environment");
}

}  // namespace Vexlo::Lotto::Data
