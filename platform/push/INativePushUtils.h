#pragma once

#include <string>

namespace Platform::Push {

// The app's native push utility and its main activity's notification call: the payloads of the
// push messages the player opened, kept per key on the native side until handed out or deleted.
class INativePushUtils {
public:
    virtual ~INativePushUtils() = default;
    // The next stored payload for the key, handed out once; the empty text when none is left.
    virtual std::string GetLeanplumPushPayload(const std::string& key) = 0;
    // Deletes every stored payload.
    virtual void DeleteLeanplumPushPayload() = 0;
    // Removes the app's notifications from the device's notification area.
    virtual void ClearNotifications() = 0;
};

}  // namespace Platform::Push
