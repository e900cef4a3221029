/*
 * Fits the base lobby tile to two cells side by side: size, wide picture, and the places of
 * jackpot, countdown and hours text. The base creates each component, and the overrides here then
 * move or size it if it exists.
 */
#include "lobby/tiles/AppLobby2x1Tile.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/tiles/CountdownTimerComponent.h"
#include "lobby/tiles/TileTextComponent.h"

namespace Vexlo::Lotto::AppLobby {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<AppLobby2x1Tile, BaseAppLobbyTile>(
    "Vexlo.Lotto.AppLobby.AppLobby2x1Tile");

using C = AppLobbyTileConstants;

}  // namespace

void AppLobby2x1Tile::OnCreate() {
    // Size() returns this field, so it is filled before any base code in OnCreate can ask for it.
    TileSize = {C::LobbyTile_2x1_Width, C::LobbyTile_2x1_Height};
    BaseAppLobbyTile::OnCreate();
    ApplyTileSize();
}

std::string AppLobby2x1Tile::BackgroundImagePath() const {
    // Gives an empty path both without a record and without a wide picture.
    return m_Data ? m_Data->ImagePath2x1.value_or("") : "";
}

void AppLobby2x1Tile::SpawnJackpotCounter() {
    BaseAppLobbyTile::SpawnJackpotCounter();
    if (m_JackpotCounterComponent) PlaceJackpotCounter({0, -65}, {600, 90});
}

void AppLobby2x1Tile::SpawnCountdownTimer() {
    BaseAppLobbyTile::SpawnCountdownTimer();
    if (!m_CountdownTimerComponent) return;
    m_CountdownTimerComponent->Init(m_Data, false);
    m_CountdownTimerComponent->Resize(Size());
}

void AppLobby2x1Tile::SpawnTileTextComponent() {
    BaseAppLobbyTile::SpawnTileTextComponent();
    if (m_TileTextComponent) m_TileTextComponent->SetPosition({0, -57});
}

}  // namespace Vexlo::Lotto::AppLobby
