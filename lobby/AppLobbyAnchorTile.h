#pragma once

#include "framework/core/TBehaviour.h"

namespace Vexlo::Lotto::AppLobby {

// The invisible cell of the lobby's anchor grid: it takes the size of a 1x1 tile when made.
class AppLobbyAnchorTile : public Tarsil::Core::TBehaviour {
public:
    void OnCreate() override;
};

}  // namespace Vexlo::Lotto::AppLobby
