#pragma once

#include <string>

namespace Platform {

// The operating system the app runs on, as far as the app branches on it.
enum class OperatingSystem { Android, iOS, Other };

// Where the app runs: the system, and whether inside the editor rather than on a device. Off a
// device the engine runs as Other, not in the editor; tests pick what they need.
struct RuntimePlatform {
    OperatingSystem os = OperatingSystem::Other;
    bool isEditor = false;

    bool IsAndroid() const { return os == OperatingSystem::Android; }
    bool IsIOS() const { return os == OperatingSystem::iOS; }
    // A phone: Android or iOS.
    bool IsMobile() const { return IsAndroid() || IsIOS(); }
    // The platform's name as the engine writes it: "Android", "iOS", "Linux"; an editor run adds
    // "Editor" ("LinuxEditor").
    std::string Name() const;

    // The platform of this run; the engine's reset puts the default back.
    static RuntimePlatform Current();
    static void SetCurrent(const RuntimePlatform& platform);
};

}  // namespace Platform
