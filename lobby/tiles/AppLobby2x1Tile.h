#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "lobby/tiles/BaseAppLobbyTile.h"

namespace Vexlo::Lotto::AppLobby {

// A main-area tile two cells wide: its 2x1 picture, the small countdown and the hours under it.
// It shrinks while pressed.
class AppLobby2x1Tile : public BaseAppLobbyTile {
public:
    static constexpr char LAYOUT_ASSET[] = "AppLobbyTile2x1_TProc";

    Engine::Vector2 Size() const override { return TileSize; }
    std::string BackgroundImagePath() const override;
    void OnCreate() override;

    Engine::Vector2 TileSize;

protected:
    void SpawnJackpotCounter() override;
    void SpawnCountdownTimer() override;
    void SpawnTileTextComponent() override;
    void HandlePress() override { AnimateButtonPress(); }
    void HandleRelease() override { AnimateButtonRelease(); }
};

}  // namespace Vexlo::Lotto::AppLobby
