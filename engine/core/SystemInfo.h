#pragma once

#include <string>

namespace Engine {

// What the engine tells of the device and the build it runs: the device's unique identifier (the
// machine's id, stable across runs) and the application's identifier (its package name, which the
// host that starts the engine sets). Tests set either; the engine's reset puts the defaults back.
class SystemInfo {
public:
    static std::string DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(const std::string& value);
    // Empty until the host sets it.
    static std::string ApplicationIdentifier();
    static void SetApplicationIdentifier(const std::string& value);
};

}  // namespace Engine
