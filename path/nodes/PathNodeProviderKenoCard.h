#pragma once

#include "path/data/PathElementDataVO.h"
#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeKenoCard; until that game is part of the build its node leaves through the error exit.
class PathNodeProviderKenoCard : public PathNodeProviderGameWaits {
public:
    PathNodeProviderKenoCard()
        : PathNodeProviderGameWaits("PathNodeKenoCard", "PathElementDataVO", "CG_KenoCards", true,
                                    RequiresData<Data::PathElementDataVO>()) {}
};

}  // namespace Vexlo::Lotto::Path
