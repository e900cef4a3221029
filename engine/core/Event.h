#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// The shared empty argument of plain events.
struct EventArgs {
    static const EventArgs Empty;
};
inline const EventArgs EventArgs::Empty{};

using ListenerToken = uint64_t;

namespace Detail {
ListenerToken NextListenerToken();
}

// A multicast event. Listeners run in the order in which they were added. Raising works on a
// snapshot: a listener added or removed while the event runs takes effect from the next raise.
// A listener bound to an object is skipped once that object is gone or disposed, and the object
// is held while its listener runs. A lambda is removed by the
// token Add returned; a member function by the same object and method it was added with.
template <typename TArgs = EventArgs>
class Event {
public:
    using Handler = std::function<void(Object* sender, const TArgs& args)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a callable taking (sender, args) or nothing; returns the token that removes it.
    template <typename F>
    ListenerToken Add(F&& f) {
        Listener l;
        l.token = Detail::NextListenerToken();
        l.handler = Wrap(std::forward<F>(f));
        const ListenerToken token = l.token;
        Push(std::move(l));
        return token;
    }

    // Adds a member function of an object, which must already be owned by a shared_ptr. The call is
    // skipped once the object is gone or disposed; the object is held while the call runs.
    template <typename T, typename M>
    requires std::is_member_function_pointer_v<M> ListenerToken Add(T* target, M method) {
        static_assert(std::is_base_of_v<Object, T>, "a listener's object derives from Engine::Object");
        Listener l = Bind(target);
        l.SetMethod(method);
        l.handler = [target, method](Object* sender, const TArgs& args) {
            if constexpr (std::is_invocable_v<M, T*, Object*, const TArgs&>) {
                (target->*method)(sender, args);
            } else {
                (target->*method)();
            }
        };
        const ListenerToken token = l.token;
        Push(std::move(l));
        return token;
    }

    // Adds a callable that belongs to an object, bound to it like a member function; removed by the
    // token it returns.
    template <typename T, typename F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>) ListenerToken Add(T* owner, F&& f) {
        static_assert(std::is_base_of_v<Object, T>, "a listener's owner derives from Engine::Object");
        Listener l = Bind(owner);
        l.handler = Wrap(std::forward<F>(f));
        const ListenerToken token = l.token;
        Push(std::move(l));
        return token;
    }

    template <typename T, typename M>
    ListenerToken Add(const std::shared_ptr<T>& target, M&& method) {
        return Add(target.get(), std::forward<M>(method));
    }

    bool Remove(ListenerToken token) {
        return RemoveWhere([token](const Listener& l) { return l.token == token; });
    }

    template <typename T, typename M>
    bool Remove(T* target, M method) {
        Listener probe;
        probe.SetMethod(method);
        const void* t = static_cast<const void*>(target);
        return RemoveWhere([&](const Listener& l) {
            return l.target == t && l.methodSize == probe.methodSize &&
                   std::memcmp(l.method, probe.method, probe.methodSize) == 0;
        });
    }

    template <typename T, typename M>
    bool Remove(const std::shared_ptr<T>& target, M method) {
        return Remove(target.get(), method);
    }

    bool HasListeners() const { return m_Listeners && !m_Listeners->empty(); }
    size_t Count() const { return m_Listeners ? m_Listeners->size() : 0; }
    void Clear() { m_Listeners.reset(); }

    void Invoke(Object* sender, const TArgs& args) const {
        std::shared_ptr<const List> snapshot = m_Listeners;
        if (!snapshot) return;
        for (const Listener& l : *snapshot) {
            if (!l.guarded) {
                l.handler(sender, args);
                continue;
            }
            auto keep = l.guard.lock();
            if (!keep || keep->ListenersCut()) continue;
            l.handler(sender, args);
        }
    }

    void Invoke(Object* sender) const requires std::is_same_v<TArgs, EventArgs> {
        Invoke(sender, EventArgs::Empty);
    }

    // Raises the event like Invoke for the listeners added before the mark only: a mark is a token
    // taken from Detail::NextListenerToken, so listeners added after it are left out.
    void InvokeAddedBefore(Object* sender, const TArgs& args, ListenerToken mark) const {
        auto snapshot = m_Listeners;
        if (!snapshot) return;
        for (const Listener& l : *snapshot) {
            if (l.token >= mark) continue;
            if (!l.guarded) {
                l.handler(sender, args);
                continue;
            }
            auto keep = l.guard.lock();
            if (!keep || keep->ListenersCut()) continue;
            l.handler(sender, args);
        }
    }

    // Raises the event like Invoke, calling before(token) ahead of each listener with that
    // listener's token. Tokens grow in the order listeners are added, so a raiser that gives items
    // of its own tokens from the same counter can run them in one order with the listeners.
    template <typename B>
    void InvokeInterleaved(Object* sender, const TArgs& args, B&& before) const {
        std::shared_ptr<const List> snapshot = m_Listeners;
        if (!snapshot) return;
        for (const Listener& l : *snapshot) {
            before(l.token);
            if (!l.guarded) {
                l.handler(sender, args);
                continue;
            }
            auto keep = l.guard.lock();
            if (!keep || keep->ListenersCut()) continue;
            l.handler(sender, args);
        }
    }

private:
    struct Listener {
        ListenerToken token = 0;
        Handler handler;
        const void* target = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        size_t methodSize = 0;
        std::weak_ptr<Object> guard;
        bool guarded = false;
        [[no_unique_address]] Detail::CountedListener counted;

        template <typename M>
        void SetMethod(M m) {
            static_assert(sizeof(M) <= sizeof(method));
            std::memcpy(method, &m, sizeof(M));
            methodSize = sizeof(M);
        }
    };
    using List = std::vector<Listener>;

    template <typename T>
    static Listener Bind(T* target) {
        Listener l;
        l.token = Detail::NextListenerToken();
        l.target = static_cast<const void*>(target);
        l.guard = static_cast<Object*>(target)->weak_from_this();
        if (l.guard.expired()) {
            throw std::logic_error("a listener's object must be owned by a shared_ptr before it listens");
        }
        l.guarded = true;
        return l;
    }

    static bool Dead(const Listener& l) {
        if (!l.guarded) return false;
        auto keep = l.guard.lock();
        return !keep || keep->ListenersCut();
    }

    template <typename F>
    static Handler Wrap(F&& f) {
        using D = std::decay_t<F>;
        if constexpr (std::is_invocable_v<D&, Object*, const TArgs&>) {
            return Handler(std::forward<F>(f));
        } else {
            static_assert(std::is_invocable_v<D&>, "a listener takes (sender, args) or nothing");
            return [fn = D(std::forward<F>(f))](Object*, const TArgs&) mutable { fn(); };
        }
    }

    // True when no raise holds the list: it may then change in place. A raise holds a snapshot,
    // so a listener added or removed meanwhile goes into a copy and takes effect next time.
    bool Unshared() const { return m_Listeners && m_Listeners.use_count() == 1; }

    // Adds the listener, leaving out those whose object is gone or disposed.
    void Push(Listener l) {
        if (Unshared() && std::none_of(m_Listeners->begin(), m_Listeners->end(), Dead)) {
            m_Listeners->push_back(std::move(l));
            return;
        }
        auto next = std::make_shared<List>();
        if (m_Listeners) {
            next->reserve(m_Listeners->size() + 1);
            for (const Listener& old : *m_Listeners) {
                if (!Dead(old)) next->push_back(old);
            }
        } else {
            next->reserve(2);  // most events that get a listener get a second one
        }
        next->push_back(std::move(l));
        m_Listeners = std::move(next);
    }

    // Removes the last matching listener, as multicast delegates do.
    template <typename P>
    bool RemoveWhere(P pred) {
        if (!m_Listeners) return false;
        for (size_t i = m_Listeners->size(); i-- > 0;) {
            if (!pred((*m_Listeners)[i])) continue;
            if (!Unshared()) {
                auto next = std::make_shared<List>(*m_Listeners);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                m_Listeners = next->empty() ? nullptr : std::move(next);
                return true;
            }
            // What the removed listener holds goes only once the list is whole again: letting
            // it go may run code that changes this event.
            Listener removed = std::move((*m_Listeners)[i]);
            m_Listeners->erase(m_Listeners->begin() + static_cast<std::ptrdiff_t>(i));
            if (m_Listeners->empty()) m_Listeners.reset();
            return true;
        }
        return false;
    }

    // Shared with the raises under way; changed in place only while no raise holds it.
    std::shared_ptr<List> m_Listeners;
};

}  // namespace Engine
