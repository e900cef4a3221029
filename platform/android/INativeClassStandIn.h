#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::Android {

// Plays one of the app's Java classes inside the bridge stand-in: answers its static methods as the
// class would on a device.
class INativeClassStandIn {
public:
    virtual ~INativeClassStandIn() = default;
    // The answer of a static method (none for null or void); throws std::runtime_error for a Java
    // exception.
    virtual std::optional<std::string> CallStatic(const std::string& methodName,
                                                  const std::vector<std::optional<std::string>>& args) = 0;
};

}  // namespace Platform::Android
