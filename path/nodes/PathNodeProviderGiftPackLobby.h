#pragma once

#include "lobby/records/GiftPackLobbyDataVO.h"
#include "path/nodes/PathNodeProviderGameWaits.h"

namespace Vexlo::Lotto::Path {

// Provides PathNodeGiftPackLobby; until that game is part of the build its node leaves through the error
// exit.
class PathNodeProviderGiftPackLobby : public PathNodeProviderGameWaits {
public:
    PathNodeProviderGiftPackLobby()
        : PathNodeProviderGameWaits("PathNodeGiftPackLobby", "GiftPackLobbyDataVO", "", false,
                                    RequiresData<AppLobby::GiftPackLobbyDataVO>()) {}
};

}  // namespace Vexlo::Lotto::Path
