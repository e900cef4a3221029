/*
 * Fixes the tile's rectangle to the sidebar constants, takes its picture from the record's icon
 * path and moves the text overlay to the origin after the base tile has spawned it.
 */
#include "lobby/tiles/AppLobbySidebarTile.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/tiles/TileTextComponent.h"

namespace Vexlo::Lotto::AppLobby {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<AppLobbySidebarTile, BaseAppLobbyTile>(
    "Vexlo.Lotto.AppLobby.AppLobbySidebarTile");

using C = AppLobbyTileConstants;

}  // namespace

void AppLobbySidebarTile::OnCreate() {
    BaseAppLobbyTile::OnCreate();
    if (const auto& rect = UIRectangle()) rect->SetSizeDelta({C::SIDEBAR_TILE_WIDTH, C::SIDEBAR_TILE_HEIGHT});
}

std::string AppLobbySidebarTile::BackgroundImagePath() const {
    // An empty result makes the base class skip the background load and disable the picture.
    return m_Data ? m_Data->IconPath.value_or("") : "";
}

void AppLobbySidebarTile::SpawnTileTextComponent() {
    BaseAppLobbyTile::SpawnTileTextComponent();
    if (m_TileTextComponent) m_TileTextComponent->SetPosition({0, 0});
}

}  // namespace Vexlo::Lotto::AppLobby
