/*
 * Keeps a list of callbacks per key behind one shared instance made on demand. Both forms of
 * Subscribe end in Add and both forms of Unsubscribe in RemoveFirst; Issue runs a copy of the
 * list.
 */
#include "framework/core/Subscriber.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"

namespace Tarsil::Util {

namespace {
std::shared_ptr<Subscriber>& TheInstance() {
    static std::shared_ptr<Subscriber> instance;
    return instance;
}

// Drops only this reference: the next Instance call makes an empty registry, while whoever still
// holds the old one keeps it.
const Engine::OnEngineReset s_Reset{[] { TheInstance().reset(); }};
}  // namespace

std::shared_ptr<Subscriber> Subscriber::Instance() {
    auto& instance = TheInstance();
    if (!instance) instance = Make<Subscriber>();
    return instance;
}

Engine::ListenerToken Subscriber::Subscribe(const std::string& key, std::function<void()> callback) {
    Callback c;
    c.token = Engine::Detail::NextListenerToken();
    c.fn = std::move(callback);
    // Copied out first, because c is moved into Add.
    const auto token = c.token;
    Add(key, std::move(c));
    return token;
}

void Subscriber::Unsubscribe(const std::string& key, Engine::ListenerToken token) {
    RemoveFirst(key, [token](const Callback& c) { return c.token == token; });
}

void Subscriber::Add(const std::string& key, Callback callback) {
    m_Subscriptions[key].push_back(std::move(callback));
}

void Subscriber::RemoveFirst(const std::string& key, const std::function<bool(const Callback&)>& matches) {
    auto it = m_Subscriptions.find(key);
    if (it == m_Subscriptions.end()) return;
    auto& list = it->second;
    for (auto c = list.begin(); c != list.end(); ++c) {
        if (matches(*c)) {
            list.erase(c);
            break;
        }
    }
    if (list.empty()) m_Subscriptions.erase(it);
}

void Subscriber::Issue(const std::string& key) {
    auto it = m_Subscriptions.find(key);
    if (it == m_Subscriptions.end()) return;
    // A callback may subscribe or unsubscribe and so change the list; one removed during the issue
    // still runs this time.
    const std::vector<Callback> snapshot = it->second;
    for (const Callback& c : snapshot) {
        if (!c.fn) continue;
        // Checked just before the call, since fn holds a raw target pointer and an earlier
        // callback may have destroyed that target.
        if (c.guarded && c.guard.expired()) continue;
        c.fn();
    }
}

}  // namespace Tarsil::Util
