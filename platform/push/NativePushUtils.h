#pragma once

#include <memory>

#include "platform/push/INativePushUtils.h"

namespace Platform::Push {

class NativePushUtilsStandIn;

// The native push utility the app calls. Off a device it is a stand-in; the engine's reset puts a
// fresh one in place.
class NativePushUtils {
public:
    static std::shared_ptr<INativePushUtils> Current();
    static void SetCurrent(std::shared_ptr<INativePushUtils> utils);
    // The current stand-in, or none when something else was set.
    static std::shared_ptr<NativePushUtilsStandIn> StandIn();
};

}  // namespace Platform::Push
