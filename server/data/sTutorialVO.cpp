#include "server/data/sTutorialVO.h"

namespace Vexlo::Lotto::Data {

void sTutorialVO::DeserializeProperties() {
    value = Serialization()->DeserializeElement<std::string>("value");
}

}  // namespace Vexlo::Lotto::Data
