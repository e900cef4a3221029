/*
 * Holds the one process-wide source that Create consults on each call; an empty source sends it to
 * the asset manager.
 */
#include "lobby/tiles/AppLobbyTileAssets.h"

#include "engine/core/EngineReset.h"

namespace Vexlo::Lotto::AppLobby {
namespace {

AppLobbyTileAssets::Source s_Source;
const Engine::RestoredOnReset s_Restored{s_Source};

}  // namespace

void AppLobbyTileAssets::SetSource(Source source) {
    s_Source = std::move(source);
}

const AppLobbyTileAssets::Source& AppLobbyTileAssets::CurrentSource() {
    return s_Source;
}

}  // namespace Vexlo::Lotto::AppLobby
