#include "accounts/signin/SignInTracking.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"

namespace Vexlo::Lotto::Login {

namespace {
std::vector<SignInTracking::TrackedEvent>& TheEvents() {
    static std::vector<SignInTracking::TrackedEvent> events;
    return events;
}
std::vector<std::pair<std::string, std::string>>& TheAttributes() {
    static std::vector<std::pair<std::string, std::string>> attributes;
    return attributes;
}
const Engine::OnEngineReset s_Reset{[] {
    TheEvents().clear();
    TheAttributes().clear();
}};
}  // namespace

void SignInTracking::TrackEvent(const std::string& name,
                                const std::map<std::string, std::string>& parameters) {
    if (name.empty()) return;
    Engine::Log::Info("[Tracking] - " + name);
    TheEvents().push_back({name, parameters});
}

void SignInTracking::SetUserAttribute(const std::string& key, const std::string& value) {
    Engine::Log::Info("[Tracking] - user attribute " + key);
    TheAttributes().emplace_back(key, value);
}

const std::vector<SignInTracking::TrackedEvent>& SignInTracking::Events() {
    return TheEvents();
}

const std::vector<std::pair<std::string, std::string>>& SignInTracking::UserAttributes() {
    return TheAttributes();
}

std::vector<std::string> SignInTracking::EventNames() {
    std::vector<std::string> names;
    for (const auto& e : TheEvents())
        names.push_back(e.Name);
    return names;
}

}  // namespace Vexlo::Lotto::Login
