/*
 * Hands the main-menu rewards event to the app context's tracking manager, or drops it when there
 * is no manager.
 */
#include "shell/navigation/NavigationTrackingCalls.h"

#include "server/data/TrackingConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

void NavigationTrackingCalls::MainmenuRewards() {
    if (const auto& tracking = Vexlo::Lotto::AppContent::Instance()->TrackingManager)
        tracking->TrackEvent(Vexlo::Lotto::Data::TrackingConstants::MAINMENU_REWARDS);
}
