#include "server/data/ZombluModeGamePlayVO.h"

namespace Vexlo::Lotto::Data {

void ZombluModeGamePlayVO::DeserializeProperties() {
    IncentivePacks = Serialization()->DeserializeListVO<IncentivePackVO>("incentives");
}

}  // namespace Vexlo::Lotto::Data
