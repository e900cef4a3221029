/*
 * Threads live objects onto one doubly linked list through their own link fields when
 * VEXLO_TRACK_OBJECTS is defined: the constructor pushes at the head, the destructor unlinks, and
 * the LiveObjects queries read, all under the list's mutex. Without the define, the branches
 * compile away and the queries answer 0 or an empty list.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeinfo>

namespace Engine {

namespace {

#ifdef VEXLO_TRACK_OBJECTS
constexpr bool kTracking = true;
#else
constexpr bool kTracking = false;
#endif

struct LiveList {
    std::mutex lock;  // disk jobs may make records on the thread pool
    Object* head = nullptr;
    uint64_t next = 1;
};

LiveList& List() {
    static LiveList* list = new LiveList;  // outlives every static object that is an Object
    return *list;
}

[[maybe_unused]] std::string Demangle(const char* name) {
    int status = 0;
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // The name is copied before the malloc'd buffer is freed; if demangling fails, the mangled
    // name is used.
    std::string out = status == 0 && d ? d : name;
    std::free(d);
    return out;
}

}  // namespace

Object::Object() {
    if constexpr (kTracking) {
        auto& l = List();
        std::lock_guard g(l.lock);
        m_LiveSerial = l.next++;
        m_LiveNext = l.head;
        if (l.head) l.head->m_LivePrev = this;
        l.head = this;
    }
}

Object::~Object() {
    if constexpr (kTracking) {
        auto& l = List();
        std::lock_guard g(l.lock);
        // Without a previous link this object is the head, which must move on or it would point at
        // a destroyed object.
        if (m_LivePrev)
            m_LivePrev->m_LiveNext = m_LiveNext;
        else
            l.head = m_LiveNext;
        if (m_LiveNext) m_LiveNext->m_LivePrev = m_LivePrev;
    }
}

#ifdef VEXLO_TRACK_OBJECTS
std::atomic<int64_t>& Detail::ListenerCount() {
    static std::atomic<int64_t> count{0};
    return count;
}
#endif

int64_t LiveListeners::Count() {
#ifdef VEXLO_TRACK_OBJECTS
    return Detail::ListenerCount().load(std::memory_order_relaxed);
#else
    return 0;
#endif
}

bool LiveObjects::Tracking() {
    return kTracking;
}

uint64_t LiveObjects::Serial() {
    if constexpr (!kTracking) return 0;
    auto& l = List();
    std::lock_guard g(l.lock);
    return l.next;
}

std::vector<std::string> LiveObjects::Since(uint64_t serial) {
    std::vector<std::string> names;
    if constexpr (kTracking) {
        auto& l = List();
        std::lock_guard g(l.lock);
        // Runs from newest to oldest: if Serial() gave 5, the next two objects get 5 and 6, and
        // Since(5) lists 6's class first.
        for (Object* o = l.head; o; o = o->m_LiveNext) {
            if (o->m_LiveSerial >= serial) names.push_back(Demangle(typeid(*o).name()));
        }
    }
    return names;
}

}  // namespace Engine
