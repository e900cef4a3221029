#pragma once

#include <functional>

namespace Platform {

// Answers of the outside services' stand-ins: a posted call runs on the main thread during the
// next frame (in the native-messages phase), as the services call back on a device. The engine's
// reset drops what is still waiting.
class MainThreadQueue {
public:
    static void Post(std::function<void()> call);
    static size_t PendingCount();
};

}  // namespace Platform
