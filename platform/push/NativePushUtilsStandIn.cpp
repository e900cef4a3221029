/*
 * Keeps the current push utility in one slot, filled on first use and emptied by the engine's
 * reset, and plays the native push side in memory. Payloads wait in a queue per key until they are
 * read or deleted. The count of shown notifications runs apart from them: reading or deleting
 * payloads leaves it alone, and clearing it leaves the payloads.
 */
#include "platform/push/NativePushUtilsStandIn.h"

#include "engine/core/EngineReset.h"
#include "platform/device/RecordedCalls.h"
#include "platform/push/NativePushUtils.h"

namespace Platform::Push {

namespace {
std::shared_ptr<INativePushUtils>& Slot() {
    static std::shared_ptr<INativePushUtils> current;
    return current;
}
const Engine::OnEngineReset s_Reset{[] { Slot().reset(); }};
}  // namespace

std::shared_ptr<INativePushUtils> NativePushUtils::Current() {
    if (!Slot()) Slot() = Make<NativePushUtilsStandIn>();
    return Slot();
}

void NativePushUtils::SetCurrent(std::shared_ptr<INativePushUtils> utils) {
    Slot() = std::move(utils);
}

std::shared_ptr<NativePushUtilsStandIn> NativePushUtils::StandIn() {
    // Current() fills an empty slot first, so null here means that another implementation was set.
    return std::dynamic_pointer_cast<NativePushUtilsStandIn>(Current());
}

std::string NativePushUtilsStandIn::GetLeanplumPushPayload(const std::string& key) {
    KeepRoom(m_Calls).push_back("GetLeanplumPushPayload " + key);
    // find() keeps a query for an unknown key from adding an entry. A key whose payloads were all
    // read keeps its empty queue, hence the second check.
    auto it = m_Stored.find(key);
    if (it == m_Stored.end() || it->second.empty()) return {};
    std::string payload = std::move(it->second.front());
    it->second.pop_front();
    return payload;
}

void NativePushUtilsStandIn::DeleteLeanplumPushPayload() {
    KeepRoom(m_Calls).push_back("DeleteLeanplumPushPayload");
    m_Stored.clear();
}

void NativePushUtilsStandIn::ClearNotifications() {
    KeepRoom(m_Calls).push_back("clearNotifications");
    m_NotificationsShown = 0;
}

void NativePushUtilsStandIn::DeliverPayload(const std::string& key, const std::string& payload) {
    m_Stored[key].push_back(payload);
    ++m_NotificationsShown;
}

void NativePushUtilsStandIn::DeliverToken(const std::string& token) {
    OnTokenReceived.Invoke(this, PushTokenEventArgs{token});
}

size_t NativePushUtilsStandIn::StoredCount(const std::string& key) const {
    auto it = m_Stored.find(key);
    return it == m_Stored.end() ? 0 : it->second.size();
}

}  // namespace Platform::Push
