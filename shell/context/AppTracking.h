#pragma once

#include <string>
#include <utility>
#include <vector>

#include "server/data/TrackingConstants.h"

namespace Vexlo::Lotto {

// The app's tracking calls to the services of the app context: events to its tracking manager,
// user attributes to its marketing manager. Before the service starts have made them nothing is sent.
class AppTracking {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    // No pairs sends the event without a parameter table.
    static void TrackEvent(const std::string& event, const Pairs& params = {},
                           const std::vector<std::string>& sets = Data::TrackingConstants::SDK_LOTTO_SET);
    static void SetUserAttribute(const std::string& key, const std::string& value);
};

}  // namespace Vexlo::Lotto
