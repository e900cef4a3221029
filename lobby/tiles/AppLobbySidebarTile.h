#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "lobby/tiles/BaseAppLobbyTile.h"

namespace Vexlo::Lotto::AppLobby {

// A sidebar tile: its icon on a rectangle of 187.5, reporting a size of 200. It does not animate
// presses.
class AppLobbySidebarTile : public BaseAppLobbyTile {
public:
    static constexpr char LAYOUT_ASSET[] = "AppLobbySidebarTile_TProc";

    Engine::Vector2 Size() const override { return {200, 200}; }
    std::string BackgroundImagePath() const override;
    void OnCreate() override;

protected:
    void SpawnTileTextComponent() override;
};

}  // namespace Vexlo::Lotto::AppLobby
