/*
 * Keeps clients in order of priority and offers each message to them in turn. Two vectors share
 * one index: m_ClientList holds weak pointers, so registering does not keep a client alive, and
 * m_Keys holds the matching addresses for searching. Whatever adds, removes or reorders entries
 * must do so in both.
 */
#include "assets/services/BaseMediator.h"

#include <algorithm>
#include <numeric>

#include "assets/services/IMediatorClient.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"

namespace Vexlo::Lotto::Mediator {

void BaseMediator::Log(const std::string& text) {
    Engine::Log::Info("<color=#00FFFF>[KenoPathMediator] - " + text + "</color>");
}

// The returned pointers keep their clients alive while the caller holds the list. Expired entries
// are skipped here and stay stored until the next Register.
std::vector<std::shared_ptr<IMediatorClient>> BaseMediator::ClientList() const {
    std::vector<std::shared_ptr<IMediatorClient>> out;
    for (const auto& weak : m_ClientList)
        if (auto client = weak.lock()) out.push_back(client);
    return out;
}

// Compares addresses without following them, so the pointer need not lead to a living client.
bool BaseMediator::IsRegistered(const IMediatorClient* client) const {
    return std::find(m_Keys.begin(), m_Keys.end(), client) != m_Keys.end();
}

void BaseMediator::Register(const std::shared_ptr<IMediatorClient>& client) {
    if (!client) return;
    // Entries whose client is gone go first: a new client may have taken a gone one's address.
    for (size_t i = m_ClientList.size(); i-- > 0;) {
        // Going from back to front, an erase shifts only entries that were already visited.
        if (m_ClientList[i].expired()) {
            m_ClientList.erase(m_ClientList.begin() + static_cast<std::ptrdiff_t>(i));
            m_Keys.erase(m_Keys.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (IsRegistered(client.get())) {
        // typeid on a reference to the object names its actual class, not the interface.
        const auto& registered = *client;
        Log("Client has already been registered: " + Engine::Detail::TypeNameOf(typeid(registered)));
        return;
    }
    m_ClientList.push_back(client);
    m_Keys.push_back(client.get());
    // Highest priority first; clients of equal priority keep the order they registered in.
    std::vector<size_t> order(m_ClientList.size());
    // Positions are sorted instead of entries, so one order can be applied to both vectors:
    // priorities 1, 5, 5 give 1, 2, 0.
    std::iota(order.begin(), order.end(), size_t{0});
    std::vector<int32_t> priority(m_ClientList.size(), -1);
    // Priorities are read anew at every registration, so a changed one takes effect only when the
    // next client registers.
    for (size_t i = 0; i < m_ClientList.size(); ++i)
        if (auto c = m_ClientList[i].lock()) priority[i] = static_cast<int32_t>(c->Priority());
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return priority[a] > priority[b]; });
    std::vector<std::weak_ptr<IMediatorClient>> clients;
    std::vector<const IMediatorClient*> keys;
    for (size_t i : order) {
        clients.push_back(m_ClientList[i]);
        keys.push_back(m_Keys[i]);
    }
    m_ClientList = std::move(clients);
    m_Keys = std::move(keys);
}

// Needs only the address, so it also works from a client's destructor, when its weak pointer has
// already expired. An unknown client is ignored.
void BaseMediator::Unregister(const IMediatorClient* client) {
    auto it = std::find(m_Keys.begin(), m_Keys.end(), client);
    if (it == m_Keys.end()) return;
    const auto index = static_cast<std::ptrdiff_t>(it - m_Keys.begin());
    m_Keys.erase(it);
    m_ClientList.erase(m_ClientList.begin() + index);
}

bool BaseMediator::DistributeMessage(const IMediatorClient* sender, const std::string& message,
                                     const MessageData& data) {
    Log("DistributeMessage: " + message + ", " + MessageDataText(data));
    bool handled = false;
    // Loops over a copy, so a client may register or unregister others while handling the message.
    // One removed midway is skipped by the check below; a newcomer waits for the next message.
    for (const auto& client : ClientList()) {
        if (client.get() == sender || !IsRegistered(client.get())) continue;
        // The call stands left of the || so that it is made even when an earlier client handled
        // the message.
        handled = client->ReceiveMessage(message, data) || handled;
    }
    return handled;
}

bool BaseMediator::DistributeMessage(const std::string& message, const MessageData& data) {
    // A null sender equals no listed client, so nobody is left out.
    return DistributeMessage(nullptr, message, data);
}

// any_cast matches the exact stored type without converting, hence a line for each width of
// number.
std::string MessageDataText(const MessageData& data) {
    if (!data.has_value()) return "null";
    if (auto* s = std::any_cast<std::string>(&data)) return *s;
    if (auto* s = std::any_cast<const char*>(&data)) return *s;
    if (auto* i = std::any_cast<int32_t>(&data)) return std::to_string(*i);
    if (auto* i = std::any_cast<int64_t>(&data)) return std::to_string(*i);
    if (auto* b = std::any_cast<bool>(&data)) return *b ? "True" : "False";
    // to_string writes six decimals, so 1.5 reads "1.500000".
    if (auto* f = std::any_cast<float>(&data)) return std::to_string(*f);
    if (auto* d = std::any_cast<double>(&data)) return std::to_string(*d);
    // Matches only a pointer stored as Engine::Object; one stored as a derived type falls through
    // to the last line.
    if (auto* o = std::any_cast<std::shared_ptr<Engine::Object>>(&data)) {
        if (!*o) return "null";
        const Engine::Object& object = **o;
        return Engine::Detail::TypeNameOf(typeid(object));
    }
    return Engine::Detail::TypeNameOf(data.type());
}

}  // namespace Vexlo::Lotto::Mediator
