#pragma once

#include "engine/net/NetworkReachability.h"

namespace Engine {

// The platform's reachability state. Nothing is sent to find it out: the host (or a test) sets it.
// It starts as the local area network and returns to that on the engine's reset.
class Reachability {
public:
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability state);
};

}  // namespace Engine
