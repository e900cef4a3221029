#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::Android {

// The app's own Java classes on the Android side, reached by class name and static method name.
class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;
    // Calls a static method without arguments that returns text; none when it returns null.
    virtual std::optional<std::string> CallStaticString(const std::string& className,
                                                        const std::string& methodName) = 0;
    // Calls a static method with text arguments that returns nothing (the current activity, which
    // the Java side receives first, is the bridge's to supply).
    virtual void CallStatic(const std::string& className, const std::string& methodName,
                            const std::vector<std::string>& args) = 0;
};

}  // namespace Platform::Android
