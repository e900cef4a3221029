#include "engine/core/KeepAlive.h"

#include <unordered_map>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {

struct Held {
    std::shared_ptr<Object> object;
    KeepAlive::Stop stop;
};

std::unordered_map<const Object*, Held>& Registry() {
    static std::unordered_map<const Object*, Held> registry;
    return registry;
}

}  // namespace

void KeepAlive::Hold(const std::shared_ptr<Object>& object, Stop stop) {
    if (!object) return;
    Registry().try_emplace(object.get(), Held{object, stop});
}

void KeepAlive::Release(const Object* object) {
    auto& r = Registry();
    auto it = r.find(object);
    if (it == r.end()) return;
    // The object may go with its last owner here; take it out of the map before it does.
    auto last = std::move(it->second.object);
    r.erase(it);
}

bool KeepAlive::IsHeld(const Object* object) {
    return Registry().count(object) != 0;
}

size_t KeepAlive::Count() {
    return Registry().size();
}

void KeepAlive::StopAll() {
    auto& r = Registry();
    // Stopping one object may release or hold others; a bounded number of passes ends a loop that
    // would hold something anew forever.
    for (int pass = 0; pass < 16 && !r.empty(); ++pass) {
        auto batch = std::move(r);
        r.clear();
        for (auto& entry : batch) {
            Held& held = entry.second;
            if (held.stop)
                Runtime::Guarded("[Engine] stopping a running object at reset",
                                 [&] { held.stop(*held.object); });
        }
    }
    r.clear();
}

}  // namespace Engine
