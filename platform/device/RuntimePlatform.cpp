/*
 * Keeps the platform of this run in a process-wide value and builds its name. Current() returns a
 * copy, so a change takes effect through SetCurrent and not by editing the result.
 */
#include "platform/device/RuntimePlatform.h"

#include "engine/core/EngineReset.h"

namespace Platform {
namespace {
RuntimePlatform& TheCurrent() {
    static RuntimePlatform current;
    return current;
}

const Engine::OnEngineReset s_Reset{[] { TheCurrent() = RuntimePlatform{}; }};
}  // namespace

std::string RuntimePlatform::Name() const {
    std::string name;
    switch (os) {
        case OperatingSystem::Android:
            name = "Android";
            break;
        case OperatingSystem::iOS:
            name = "iOS";
            break;
        case OperatingSystem::Other:
            name = "Linux";
            break;
    }
    // Android in the editor gives "AndroidEditor".
    return isEditor ? name + "Editor" : name;
}

RuntimePlatform RuntimePlatform::Current() {
    return TheCurrent();
}

void RuntimePlatform::SetCurrent(const RuntimePlatform& platform) {
    TheCurrent() = platform;
}

}  // namespace Platform
