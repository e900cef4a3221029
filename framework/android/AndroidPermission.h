#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Tarsil::Android::Permissions {

// One Android runtime permission as the device answered for it.
struct AndroidPermission {
    std::string Name;
    bool IsGranted = false;
    // Android advises showing the player why the permission is needed.
    bool RequiresRationale = false;
    bool operator==(const AndroidPermission&) const = default;
};

// The permissions of one answer, in its order.
struct AndroidOSPermissionsEventArgs : Engine::EventArgs {
    std::vector<AndroidPermission> Permissions;
};

}  // namespace Tarsil::Android::Permissions
