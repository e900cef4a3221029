#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "platform/push/INativePushUtils.h"

namespace Platform::Push {

struct PushTokenEventArgs {
    std::string token;
};

// Stands in for the native push side on a machine without a push service: a test delivers the
// payloads of opened messages and the registration token; every native call is recorded.
class NativePushUtilsStandIn : public Engine::Object, public INativePushUtils {
public:
    // Raised when the push service hands out a registration token.
    Engine::Event<PushTokenEventArgs> OnTokenReceived;

    std::string GetLeanplumPushPayload(const std::string& key) override;
    void DeleteLeanplumPushPayload() override;
    void ClearNotifications() override;

    // A push message with this payload was opened: it is stored under the key, and its
    // notification is shown until cleared.
    void DeliverPayload(const std::string& key, const std::string& payload);
    void DeliverToken(const std::string& token);

    size_t StoredCount(const std::string& key) const;
    int32_t NotificationsShown() const { return m_NotificationsShown; }
    // The native methods called, in order ("GetLeanplumPushPayload promo", "clearNotifications").
    const std::vector<std::string>& Calls() const { return m_Calls; }

private:
    std::map<std::string, std::deque<std::string>> m_Stored;
    int32_t m_NotificationsShown = 0;
    std::vector<std::string> m_Calls;
};

}  // namespace Platform::Push
