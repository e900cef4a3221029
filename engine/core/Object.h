#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// Root of every object that can be an event's sender or a listener's target. Objects are owned
// through std::shared_ptr; weak_from_this() lets events skip listeners whose object is gone.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The shared owner of this object, or none when it is not owned by a shared_ptr.
    template <typename T = Object>
    std::shared_ptr<T> SharedAs() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }

    // True once the object has been disposed or destroyed: callbacks bound to it no longer run.
    bool ListenersCut() const { return m_ListenersCut; }

protected:
    // Disposal and destruction cut the object's listeners before they tear it down.
    void CutListeners() { m_ListenersCut = true; }

private:
    friend struct LiveObjects;
    friend class Runtime;
    Object* m_LivePrev = nullptr;  // the test build's list of live objects
    Object* m_LiveNext = nullptr;
    uint64_t m_LiveSerial = 0;
    bool m_ListenersCut = false;
};

// Live objects, tracked in the test build (VEXLO_TRACK_OBJECTS) so the engine reset can report
// what a test left alive. Elsewhere Serial is 0 and Since lists nothing.
struct LiveObjects {
    static bool Tracking();
    // The serial the next object will get.
    static uint64_t Serial();
    // The class names of the objects made at or after the serial that are still alive.
    static std::vector<std::string> Since(uint64_t serial);
};

// Listeners held by events and registries, counted in the test build (VEXLO_TRACK_OBJECTS) so a
// test can see registrations that pile up; elsewhere the count stays 0.
struct LiveListeners {
    static int64_t Count();
};

namespace Detail {
#ifdef VEXLO_TRACK_OBJECTS
std::atomic<int64_t>& ListenerCount();
// A member of every stored listener record: counted while it exists, copies included.
struct CountedListener {
    CountedListener() { ListenerCount().fetch_add(1, std::memory_order_relaxed); }
    CountedListener(const CountedListener&) : CountedListener() {}
    CountedListener& operator=(const CountedListener&) { return *this; }
    ~CountedListener() { ListenerCount().fetch_sub(1, std::memory_order_relaxed); }
};
#else
struct CountedListener {};
#endif
}  // namespace Detail

// Turns a callback into one bound to its owner: the call is skipped once the owner is gone or its
// listeners are cut, and the owner is held for the whole call. The owner must already be owned by a
// shared_ptr (a constructor cannot bind to its own object).
template <typename F>
auto Bound(const Object* owner, F&& f) {
    std::weak_ptr<const Object> weak = owner->weak_from_this();
    if (weak.expired()) {
        throw std::logic_error("a callback can only be bound to an object owned by a shared_ptr");
    }
    return [weak = std::move(weak), fn = std::decay_t<F>(std::forward<F>(f))](auto&&... args) mutable {
        auto keep = weak.lock();
        if (!keep || keep->ListenersCut()) return;
        fn(std::forward<decltype(args)>(args)...);
    };
}

template <typename T, typename F>
auto Bound(const std::shared_ptr<T>& owner, F&& f) {
    return Bound(static_cast<const Object*>(owner.get()), std::forward<F>(f));
}

}  // namespace Engine

// Creates a shared object; the one way objects of the app are made.
template <typename T, typename... Args>
std::shared_ptr<T> Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}
