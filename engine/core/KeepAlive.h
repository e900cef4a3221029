#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace Engine {

// The one registry of objects that keep themselves alive while they run (an executing command, a
// service waiting for its answer), so "start it and listen for its end" needs no holder. The engine
// reset stops every object still held, so nothing that runs outlives a reset.
class KeepAlive {
public:
    using Stop = void (*)(Object& object);

    // Holds the object until Release; at the engine reset, stop runs on it and the hold ends.
    // Holding an object that is already held changes nothing.
    static void Hold(const std::shared_ptr<Object>& object, Stop stop);
    static void Release(const Object* object);
    static bool IsHeld(const Object* object);
    static size_t Count();

    // Stops and lets go of everything held, including what stopping holds anew. Run by the reset.
    static void StopAll();
};

}  // namespace Engine
