/*
 * Appends each start request to a process-wide list that the engine's reset empties; Starts()
 * returns that list by reference, so what a caller sees changes with later starts.
 */
#include "platform/crash/CrashReporting.h"

#include "engine/core/EngineReset.h"

namespace Platform {

namespace {
std::vector<CrashReporting::StartRequest>& StartList() {
    static std::vector<CrashReporting::StartRequest> starts;
    return starts;
}
const Engine::OnEngineReset s_Reset{[] { StartList().clear(); }};
}  // namespace

void CrashReporting::Start(const std::string& projectId, const std::string& version) {
    StartList().push_back({projectId, version});
}

const std::vector<CrashReporting::StartRequest>& CrashReporting::Starts() {
    return StartList();
}

}  // namespace Platform
