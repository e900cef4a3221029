#pragma once

#include <string>

namespace Platform::Android {

// Messages from the Android side to a scene object, by object name and method name. A message sent
// now is delivered on the main thread during the next frame, to every component of the first live
// object of that name that implements INativeMessageReceiver; a message for a missing object or
// method is dropped with a warning, as the engine does.
class NativeMessageChannel {
public:
    static void Send(const std::string& objectName, const std::string& methodName,
                     const std::string& message);
    static size_t PendingCount();
    static void ResetState();
};

}  // namespace Platform::Android
