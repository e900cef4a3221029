#include "server/data/sCurrentSegmentVO.h"

namespace Vexlo::Lotto::Data {

void sCurrentSegmentVO::DeserializeProperties() {
    Code = Serialization()->DeserializeElement<std::string>("code");
}

}  // namespace Vexlo::Lotto::Data
