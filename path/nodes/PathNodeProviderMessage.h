#pragma once

#include "path/data/MessageDataVO.h"
#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeMessage; until that game is part of the build its node leaves through the error exit.
class PathNodeProviderMessage : public PathNodeProviderGameWaits {
public:
    PathNodeProviderMessage()
        : PathNodeProviderGameWaits("PathNodeMessage", "MessageDataVO", "", false,
                                    RequiresData<AppLobby::MessageDataVO>()) {}
};

}  // namespace Vexlo::Lotto::Path
