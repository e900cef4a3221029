#pragma once

#include <string>

namespace Platform {

// What the engine reports of the device: its model and its operating-system text. The stand-in
// answers as a Linux host and lets a test set both; the engine's reset puts the defaults back.
class DeviceInfo {
public:
    static std::string DeviceModel();
    static std::string OperatingSystem();
    static void Set(const std::string& deviceModel, const std::string& operatingSystem);
};

}  // namespace Platform
