#pragma once

#include <memory>

#include "platform/android/IAndroidBridge.h"

namespace Platform::Android {

// The bridge the app calls. Off a device it is a stand-in (AndroidBridgeStandIn); the engine's reset
// puts a fresh stand-in in place.
class AndroidBridge {
public:
    static std::shared_ptr<IAndroidBridge> Current();
    static void SetCurrent(std::shared_ptr<IAndroidBridge> bridge);
};

}  // namespace Platform::Android
