#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/tracking/BaseVexloSDKManager.h"

namespace Platform::Push {
class INativePushUtils;
}

namespace Vexlo::Lotto::SDK {

// The payloads of the push messages the player opened, read from the native push utility and
// queued in memory per key, oldest first. Disabled, it never calls the native side and every
// query answers empty.
class PushNotificationManager : public ::Vexlo::Common::SDK::BaseVexloSDKManager {
public:
    // A native side that keeps answering cannot hold a refresh for ever: it stops after this many
    // payloads of one key.
    static constexpr size_t MAX_PAYLOADS_PER_KEY = 100;

    PushNotificationManager(bool isEnabled, std::vector<std::string> keys);

    // Reads every waiting payload of every key from the native side into the queues.
    void RefreshNotifications();
    // The key's queued payloads, oldest first, without removing them; none when disabled or when
    // the key has no queue.
    std::optional<std::vector<std::string>> GetNotifcationsForKey(const std::string& key) const;
    // The oldest queued payload of the key, or the empty text.
    std::string PeekForNotification(const std::string& key) const;
    // Removes and returns the oldest queued payload of the key (the key goes with its last one).
    std::string RemoveNotification(const std::string& key);
    bool HasNext(const std::string& key) const;
    // Deletes the stored payloads natively, clears the app's notifications and empties the queues.
    void ClearNotifications();
    void AddPendingNotification(const std::string& key, const std::string& payload);

    // A payload as a log line may show it: the names of its parameters, never their values (a
    // payload can carry a player id or an e-mail address).
    static std::string Describe(const std::string& payload);

protected:
    void DisposeSelf() override;

private:
    bool OnDevice() const { return IsEnabled() && m_PushUtils != nullptr; }

    std::vector<std::string> m_NotificationKeys;
    std::map<std::string, std::deque<std::string>> m_PendingNotifications;
    std::shared_ptr<Platform::Push::INativePushUtils> m_PushUtils;
};

}  // namespace Vexlo::Lotto::SDK
