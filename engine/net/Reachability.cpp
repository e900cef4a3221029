#include "engine/net/Reachability.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

NetworkReachability& State() {
    static NetworkReachability state = NetworkReachability::ReachableViaLocalAreaNetwork;
    return state;
}

const OnEngineReset s_Reset{[] { State() = NetworkReachability::ReachableViaLocalAreaNetwork; }};

}  // namespace

NetworkReachability Reachability::internetReachability() {
    return State();
}

void Reachability::SetInternetReachability(NetworkReachability state) {
    State() = state;
}

}  // namespace Engine
