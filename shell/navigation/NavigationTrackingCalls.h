#pragma once

// The navigation bar's tracking events, sent through the app context's tracking manager to the
// marketing service. Holds no state; the bar owns one.
class NavigationTrackingCalls {
public:
    // The rank button, before it opens the rewards page.
    void MainmenuRewards();
};
