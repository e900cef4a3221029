/*
 * Moves push payloads from the native utility into one first-in, first-out queue per key, from
 * which callers peek at them or take them. The queues are filled by RefreshNotifications or
 * directly through AddPendingNotification. A key is in the map only while its queue holds
 * something, and RemoveNotification relies on this when it takes the front element without
 * checking.
 */
#include "shell/app/PushNotificationManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/push/NativePushUtils.h"

namespace Vexlo::Lotto::SDK {

PushNotificationManager::PushNotificationManager(bool isEnabled, std::vector<std::string> keys)
    : BaseVexloSDKManager(isEnabled), m_NotificationKeys(std::move(keys)) {
    // Left null when disabled; OnDevice tests for this before the native side is used.
    if (isEnabled) m_PushUtils = Platform::Push::NativePushUtils::Current();
}

void PushNotificationManager::RefreshNotifications() {
    if (!OnDevice()) return;
    for (const auto& key : m_NotificationKeys) {
        size_t read = 0;
        // Reads the key again and again until the native side answers with an empty text. Payloads
        // from an earlier refresh stay queued ahead of the new ones.
        for (std::string payload = m_PushUtils->GetLeanplumPushPayload(key); !payload.empty();
             payload = m_PushUtils->GetLeanplumPushPayload(key)) {
            Engine::Log::Info(
                fmt::format("[PushNotificationManager] - payload for \"{}\": {}", key, Describe(payload)));
            AddPendingNotification(key, payload);
            // Counted after queueing, so the payload that reaches the limit is kept. The break
            // ends this key only, and the next key is still read.
            if (++read == MAX_PAYLOADS_PER_KEY) {
                Engine::Log::Warning(fmt::format(
                    "[PushNotificationManager] - stopped reading payloads for \"{}\" after {}", key, read));
                break;
            }
        }
    }
}

std::optional<std::vector<std::string>> PushNotificationManager::GetNotifcationsForKey(
    const std::string& key) const {
    if (!OnDevice()) return std::nullopt;
    auto it = m_PendingNotifications.find(key);
    if (it == m_PendingNotifications.end()) return std::nullopt;
    // A copy, so the caller can go through it while the queues change.
    return std::vector<std::string>(it->second.begin(), it->second.end());
}

std::string PushNotificationManager::PeekForNotification(const std::string& key) const {
    if (!OnDevice()) return {};
    auto it = m_PendingNotifications.find(key);
    return it == m_PendingNotifications.end() || it->second.empty() ? std::string() : it->second.front();
}

std::string PushNotificationManager::RemoveNotification(const std::string& key) {
    if (!OnDevice()) return {};
    auto it = m_PendingNotifications.find(key);
    if (it == m_PendingNotifications.end()) return {};
    // Moved out before pop_front destroys the element. Erasing the key with its last payload keeps
    // empty queues out of the map.
    std::string payload = std::move(it->second.front());
    it->second.pop_front();
    if (it->second.empty()) m_PendingNotifications.erase(it);
    return payload;
}

bool PushNotificationManager::HasNext(const std::string& key) const {
    if (!OnDevice()) return false;
    auto it = m_PendingNotifications.find(key);
    return it != m_PendingNotifications.end() && !it->second.empty();
}

void PushNotificationManager::ClearNotifications() {
    if (!OnDevice()) return;
    // Emptying the queues alone would leave payloads still held natively to be read by the next
    // refresh.
    m_PushUtils->DeleteLeanplumPushPayload();
    m_PushUtils->ClearNotifications();
    m_PendingNotifications.clear();
}

void PushNotificationManager::AddPendingNotification(const std::string& key, const std::string& payload) {
    m_PendingNotifications[key].push_back(payload);
}

std::string PushNotificationManager::Describe(const std::string& payload) {
    if (payload.find('=') == std::string::npos) return fmt::format("a text of {} characters", payload.size());
    std::string names;
    // Starts after the question mark if there is one, then cuts at each ampersand: app?gmt=1&id=2
    // gives "parameters gmt, id".
    size_t start = payload.find('?') == std::string::npos ? 0 : payload.find('?') + 1;
    while (start < payload.size()) {
        size_t end = payload.find('&', start);
        if (end == std::string::npos) end = payload.size();
        const std::string pair = payload.substr(start, end - start);
        if (!pair.empty()) {
            if (!names.empty()) names += ", ";
            names += pair.substr(0, pair.find('='));
        }
        // After the last piece this passes the end of the payload, which ends the loop.
        start = end + 1;
    }
    return "parameters " + names;
}

void PushNotificationManager::DisposeSelf() {
    m_PushUtils.reset();
    m_PendingNotifications.clear();
    BaseVexloSDKManager::DisposeSelf();
}

}  // namespace Vexlo::Lotto::SDK
