#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "lobby/tiles/BaseAppLobbyTile.h"

namespace Vexlo::Lotto::AppLobby {

// A main-area tile of one cell: its 1x1 picture, the jackpot at its foot, the small countdown
// and no hours text. It shrinks while pressed.
class AppLobby1x1Tile : public BaseAppLobbyTile {
public:
    static constexpr char LAYOUT_ASSET[] = "AppLobbyTile1x1_TProc";

    Engine::Vector2 Size() const override { return TileSize; }
    std::string BackgroundImagePath() const override;
    void OnCreate() override;

    Engine::Vector2 TileSize;

protected:
    void SpawnJackpotCounter() override;
    void SpawnCountdownTimer() override;
    // A 1x1 tile has no room for the hours.
    void SpawnTileTextComponent() override {}
    void HandlePress() override { AnimateButtonPress(); }
    void HandleRelease() override { AnimateButtonRelease(); }
};

}  // namespace Vexlo::Lotto::AppLobby
