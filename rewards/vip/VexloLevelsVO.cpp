#include "rewards/vip/VexloLevelsVO.h"

namespace Vexlo::Lotto::Data {

void VexloLevelsVO::DeserializeProperties() {
    Levels = Serialization()->DeserializeListVO<VexloLevelVO>("info");
}

}  // namespace Vexlo::Lotto::Data
