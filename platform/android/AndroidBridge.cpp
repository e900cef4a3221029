#include "platform/android/AndroidBridge.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"
#include "platform/android/AndroidBridgeStandIn.h"

namespace Platform::Android {

namespace {
// A function-local static is constructed on first use, whichever caller comes first.
std::shared_ptr<IAndroidBridge>& TheBridge() {
    static std::shared_ptr<IAndroidBridge> bridge;
    return bridge;
}

const Engine::OnEngineReset s_Reset{[] { TheBridge().reset(); }};
}  // namespace

std::shared_ptr<IAndroidBridge> AndroidBridge::Current() {
    auto& bridge = TheBridge();
    if (!bridge) bridge = Make<AndroidBridgeStandIn>();
    return bridge;
}

void AndroidBridge::SetCurrent(std::shared_ptr<IAndroidBridge> bridge) {
    TheBridge() = std::move(bridge);
}

}  // namespace Platform::Android
