#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::Android {

// The app's own Java classes on the Android side, reached by class name and static method name.
class IAndroidBridge {
public:
    // An argument of a Java call: none is Java's null; booleans and numbers travel as their text
    // ("true", "12", "0.5").
    using Arg = std::optional<std::string>;

    virtual ~IAndroidBridge() = default;
    // Calls a static method without arguments that returns text; none when it returns null.
    virtual std::optional<std::string> CallStaticString(const std::string& className,
                                                        const std::string& methodName) = 0;
    // Calls a static method with text arguments that returns nothing (the current activity, which
    // the Java side receives first, is the bridge's to supply).
    virtual void CallStatic(const std::string& className, const std::string& methodName,
                            const std::vector<std::string>& args) = 0;
    // Calls a static method and returns its answer as text: none for null or a void method. With
    // withActivity the bridge passes the current activity ahead of the arguments and releases it
    // after the call. A Java exception comes back as a std::runtime_error with its message.
    virtual std::optional<std::string> CallStaticWithAnswer(const std::string& className,
                                                            const std::string& methodName,
                                                            const std::vector<Arg>& args,
                                                            bool withActivity) = 0;
};

}  // namespace Platform::Android
