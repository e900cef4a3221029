#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Tarsil::Util {

// The app-wide publish-and-subscribe registry: callbacks without arguments by text key. A plain
// callable is identified by the token Subscribe returns; a member function by its object and method,
// so subscribing it twice calls it twice and one Unsubscribe removes one. A member callback whose
// object is gone is skipped.
class Subscriber : public Engine::Object {
public:
    static std::shared_ptr<Subscriber> Instance();

    Engine::ListenerToken Subscribe(const std::string& key, std::function<void()> callback);

    template <typename T>
    void Subscribe(const std::string& key, T* target, void (T::*method)()) {
        Callback c;
        c.token = Engine::Detail::NextListenerToken();
        c.target = static_cast<const void*>(target);
        c.SetMethod(method);
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            c.guard = static_cast<Engine::Object*>(target)->weak_from_this();
            c.guarded = !c.guard.expired();
        }
        c.fn = [target, method] { (target->*method)(); };
        Add(key, std::move(c));
    }
    template <typename T>
    void Subscribe(const std::string& key, const std::shared_ptr<T>& target, void (T::*method)()) {
        Subscribe(key, target.get(), method);
    }

    void Unsubscribe(const std::string& key, Engine::ListenerToken token);

    template <typename T>
    void Unsubscribe(const std::string& key, T* target, void (T::*method)()) {
        Callback probe;
        probe.SetMethod(method);
        const void* t = static_cast<const void*>(target);
        RemoveFirst(key, [&](const Callback& c) {
            return c.target == t && c.methodSize == probe.methodSize &&
                   std::memcmp(c.method, probe.method, probe.methodSize) == 0;
        });
    }
    template <typename T>
    void Unsubscribe(const std::string& key, const std::shared_ptr<T>& target, void (T::*method)()) {
        Unsubscribe(key, target.get(), method);
    }

    // Calls, in subscription order, the callbacks the key held when the issue began.
    void Issue(const std::string& key);

private:
    struct Callback {
        std::function<void()> fn;
        Engine::ListenerToken token = 0;
        const void* target = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        size_t methodSize = 0;
        std::weak_ptr<Engine::Object> guard;
        bool guarded = false;
        [[no_unique_address]] Engine::Detail::CountedListener counted;

        template <typename M>
        void SetMethod(M m) {
            static_assert(sizeof(M) <= sizeof(method));
            std::memcpy(method, &m, sizeof(M));
            methodSize = sizeof(M);
        }
    };

    void Add(const std::string& key, Callback callback);
    void RemoveFirst(const std::string& key, const std::function<bool(const Callback&)>& matches);

    std::map<std::string, std::vector<Callback>> m_Subscriptions;
};

}  // namespace Tarsil::Util
