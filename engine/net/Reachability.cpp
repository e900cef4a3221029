#include "engine/net/Reachability.h"

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

NetworkReachability& State() {
    static NetworkReachability state = NetworkReachability::ReachableViaLocalAreaNetwork;
    return state;
}

const bool s_ResetRegistered = [] {
    Runtime::AddResetHook([] { State() = NetworkReachability::ReachableViaLocalAreaNetwork; });
    return true;
}();

}  // namespace

NetworkReachability Reachability::internetReachability() {
    return State();
}

void Reachability::SetInternetReachability(NetworkReachability state) {
    State() = state;
}

}  // namespace Engine
