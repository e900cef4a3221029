/*
 * Holds the model and system texts in one process-wide state, which Set replaces as a pair.
 */
#include "platform/device/DeviceInfo.h"

#include "engine/core/EngineReset.h"

namespace Platform {

namespace {
constexpr char DEFAULT_MODEL[] = "Linux Host";
constexpr char DEFAULT_OS[] = "Linux";

struct State {
    std::string model = DEFAULT_MODEL;
    std::string os = DEFAULT_OS;
};
State& S() {
    static State state;
    return state;
}
// A fresh State restores the defaults through its member initialisers, so a field added there is
// reset too.
const Engine::OnEngineReset s_Reset{[] { S() = State{}; }};
}  // namespace

std::string DeviceInfo::DeviceModel() {
    return S().model;
}

std::string DeviceInfo::OperatingSystem() {
    return S().os;
}

void DeviceInfo::Set(const std::string& deviceModel, const std::string& operatingSystem) {
    S().model = deviceModel;
    S().os = operatingSystem;
}

}  // namespace Platform
