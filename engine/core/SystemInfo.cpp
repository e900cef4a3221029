/*
 * Serves the device and application identifiers from two file-level values; the device's is read
 * from the machine on first use and cached until it is set or the engine resets.
 */
#include "engine/core/SystemInfo.h"

#include <fstream>
#include <optional>

#include "engine/core/EngineReset.h"

namespace Engine {

namespace {
std::optional<std::string> s_DeviceId;
std::string s_ApplicationId;

const OnEngineReset s_Reset{[] {
    s_DeviceId.reset();
    s_ApplicationId.clear();
}};

std::string MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        std::string id;
        // Extraction stops at whitespace, so the file's newline is left out; a missing or empty
        // file falls through to the next path.
        if (in >> id && !id.empty()) return id;
    }
    return "00000000000000000000000000000000";
}
}  // namespace

std::string SystemInfo::DeviceUniqueIdentifier() {
    if (!s_DeviceId) s_DeviceId = MachineId();
    return *s_DeviceId;
}

void SystemInfo::SetDeviceUniqueIdentifier(const std::string& value) {
    s_DeviceId = value;
}

std::string SystemInfo::ApplicationIdentifier() {
    return s_ApplicationId;
}

void SystemInfo::SetApplicationIdentifier(const std::string& value) {
    s_ApplicationId = value;
}

}  // namespace Engine
