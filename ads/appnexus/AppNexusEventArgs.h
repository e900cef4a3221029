#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Tarsil::Ads::NetworkAppNexus {

// The placement an AppNexus message is about.
struct AppNexusEventArgs : Engine::EventArgs {
    explicit AppNexusEventArgs(std::string placementname) : PlacementName(std::move(placementname)) {}
    std::string PlacementName;
};

}  // namespace Tarsil::Ads::NetworkAppNexus
