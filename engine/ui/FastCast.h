#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace Engine::UI {

// A dynamic_cast from a component for the UI's hot walks (hit tests, layout passes), which test
// every component of every object against a few types. The cast's result is a fixed offset for
// each most-derived class, so it is worked out once per class and kept; later casts cost a hash
// lookup on the class's type_info (a small direct-mapped table first) instead of a walk of the
// class's bases.
template <typename T>
T* FastCast(Component* c) {
    if (!c) return nullptr;
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static thread_local Slot recent[32];
    static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*c);
    Slot& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 31];
    if (slot.type != type) {
        auto it = offsets.find(type);
        if (it == offsets.end()) {
            T* cast = dynamic_cast<T*>(c);
            const std::ptrdiff_t offset =
                cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(c) : kNone;
            it = offsets.emplace(type, offset).first;
        }
        slot = {type, it->second};
    }
    if (slot.offset == kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
}

}  // namespace Engine::UI
