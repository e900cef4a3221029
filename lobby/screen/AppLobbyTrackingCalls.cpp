/*
 * Turns the lobby's user actions into event names and passes them through Track, the one place
 * that reaches the tracking manager.
 */
#include "lobby/screen/AppLobbyTrackingCalls.h"

#include "server/data/TrackingConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

void AppLobbyTrackingCalls::Track(const std::string& event) {
    // The manager is looked up on each call, so events begin to flow as soon as it exists.
    if (const auto& tracking = AppContent::Instance()->TrackingManager) tracking->TrackEvent(event);
}

void AppLobbyTrackingCalls::TrackTileClick(const std::string& trackingName) {
    Track(AppContent::TrackingEventName(Data::TrackingConstants::MAINMENU_TILE_CLICK, trackingName));
}

void AppLobbyTrackingCalls::MainMenuOpen() {
    Track(Data::TrackingConstants::MAINMENU_OPEN);
}

void AppLobbyTrackingCalls::MainmenuRewards() {
    Track(Data::TrackingConstants::MAINMENU_REWARDS);
}

}  // namespace Vexlo::Lotto::AppLobby
