/*
 * Gives the one-cell lobby tile its size, its picture path and the placing of its jackpot and
 * countdown. The spawn overrides let BaseAppLobbyTile create the component first and adjust it
 * only if there is one.
 */
#include "lobby/tiles/AppLobby1x1Tile.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/tiles/CountdownTimerComponent.h"

namespace Vexlo::Lotto::AppLobby {
namespace {

const bool s_Registered = Engine::ComponentRegistry::Register<AppLobby1x1Tile, BaseAppLobbyTile>(
    "Vexlo.Lotto.AppLobby.AppLobby1x1Tile");

using C = AppLobbyTileConstants;

}  // namespace

void AppLobby1x1Tile::OnCreate() {
    // Set before the base OnCreate, because Size() returns this field and would otherwise be read
    // unset.
    TileSize = {C::LobbyTile_1x1_Width, C::LobbyTile_1x1_Height};
    BaseAppLobbyTile::OnCreate();
    ApplyTileSize();
}

std::string AppLobby1x1Tile::BackgroundImagePath() const {
    return m_Data ? m_Data->ImagePath1x1.value_or("") : "";
}

void AppLobby1x1Tile::SpawnJackpotCounter() {
    BaseAppLobbyTile::SpawnJackpotCounter();
    if (m_JackpotCounterComponent) PlaceJackpotCounter({5, -40}, {290, 40});
}

void AppLobby1x1Tile::SpawnCountdownTimer() {
    BaseAppLobbyTile::SpawnCountdownTimer();
    if (!m_CountdownTimerComponent) return;
    m_CountdownTimerComponent->Init(m_Data, false);
    m_CountdownTimerComponent->Resize(Size());
}

}  // namespace Vexlo::Lotto::AppLobby
