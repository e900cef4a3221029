#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vexlo::Lotto::Login {

// Where the sign-in flow's tracking events and marketing user attributes go: this one place hands
// them on. The tracking and marketing services come with the tracking work; until they are wired in
// here, each call is logged and kept (newest last) so that it can be read back.
class SignInTracking {
public:
    struct TrackedEvent {
        std::string Name;
        std::map<std::string, std::string> Parameters;
        bool operator==(const TrackedEvent&) const = default;
    };

    static void TrackEvent(const std::string& name,
                           const std::map<std::string, std::string>& parameters = {});
    static void SetUserAttribute(const std::string& key, const std::string& value);

    static const std::vector<TrackedEvent>& Events();
    static const std::vector<std::pair<std::string, std::string>>& UserAttributes();
    // The names of the tracked events, in order.
    static std::vector<std::string> EventNames();
};

}  // namespace Vexlo::Lotto::Login
