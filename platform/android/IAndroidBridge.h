#pragma once

#include <optional>
#include <string>

namespace Platform::Android {

// The app's own Java classes on the Android side, reached by class name and static method name.
class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;
    // Calls a static method without arguments that returns text; none when it returns null.
    virtual std::optional<std::string> CallStaticString(const std::string& className,
                                                        const std::string& methodName) = 0;
};

}  // namespace Platform::Android
