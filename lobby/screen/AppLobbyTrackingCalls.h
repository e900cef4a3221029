#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Vexlo::Lotto::AppLobby {

// The lobby's tracking events, to the app's tracking manager (nothing before it exists).
class AppLobbyTrackingCalls : public Engine::Object {
public:
    // "MAINMENU_TILE_CLICK_" and the tracking name, upper case, blanks as underscores.
    void TrackTileClick(const std::string& trackingName);
    void MainMenuOpen();
    void MainmenuRewards();

private:
    static void Track(const std::string& event);
};

}  // namespace Vexlo::Lotto::AppLobby
