/*
 * Fits the base lobby tile to its largest form, two cells by two, and also serves as the base of
 * the interactive tile. As in the smaller sizes, the base spawns a component before the override
 * adjusts it.
 */
#include "lobby/tiles/AppLobby2x2Tile.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/tiles/CountdownTimerComponent.h"
#include "lobby/tiles/TileTextComponent.h"

namespace Vexlo::Lotto::AppLobby {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<AppLobby2x2Tile, BaseAppLobbyTile>(
    "Vexlo.Lotto.AppLobby.AppLobby2x2Tile");

using C = AppLobbyTileConstants;

}  // namespace

void AppLobby2x2Tile::OnCreate() {
    // Must come first: Size() returns this field.
    TileSize = {C::LobbyTile_2x2_Width, C::LobbyTile_2x2_Height};
    BaseAppLobbyTile::OnCreate();
    ApplyTileSize();
}

std::string AppLobby2x2Tile::BackgroundImagePath() const {
    return m_Data ? m_Data->ImagePath2x2.value_or("") : "";
}

void AppLobby2x2Tile::SpawnJackpotCounter() {
    BaseAppLobbyTile::SpawnJackpotCounter();
    // The counter's box is the whole tile, unlike the fixed strips of the smaller sizes.
    if (m_JackpotCounterComponent) PlaceJackpotCounter({0, -18}, Size());
}

void AppLobby2x2Tile::SpawnCountdownTimer() {
    BaseAppLobbyTile::SpawnCountdownTimer();
    if (!m_CountdownTimerComponent) return;
    // Passes true where the one-cell and two-cell tiles pass false for their small countdown.
    m_CountdownTimerComponent->Init(m_Data, true);
    m_CountdownTimerComponent->Resize(Size());
}

void AppLobby2x2Tile::SpawnTileTextComponent() {
    BaseAppLobbyTile::SpawnTileTextComponent();
    if (m_TileTextComponent) m_TileTextComponent->SetPosition({0, -72});
}

}  // namespace Vexlo::Lotto::AppLobby
