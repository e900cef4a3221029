#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Tarsil::Ads::Controller {

// The data of every ads controller event: the network key and ad unit name of the handle that
// raised it (for a waterfall, its generated key and its constant unit name).
struct AdControllerEventArgs : Engine::EventArgs {
    AdControllerEventArgs(std::string networkName, std::string adUnitName)
        : NetworkName(std::move(networkName)), AdUnitName(std::move(adUnitName)) {}

    std::string NetworkName;
    std::string AdUnitName;
};

}  // namespace Tarsil::Ads::Controller
