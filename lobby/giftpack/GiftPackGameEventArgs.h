#pragma once

#include <cstdint>

namespace Vexlo::Lotto::AppLobby {

// The card whose Play the player pressed in the gift-pack lobby.
class GiftPackGameEventArgs {
public:
    explicit GiftPackGameEventArgs(int32_t gameId) : GameId(gameId) {}

    int32_t GameId = 0;
};

}  // namespace Vexlo::Lotto::AppLobby
