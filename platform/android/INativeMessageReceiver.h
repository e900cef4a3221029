#pragma once

#include <string>

namespace Platform::Android {

// A component that the Android side can reach by object name and method name.
class INativeMessageReceiver {
public:
    virtual ~INativeMessageReceiver() = default;
    // Returns whether the component has a method of that name.
    virtual bool ReceiveNativeMessage(const std::string& methodName, const std::string& message) = 0;
};

}  // namespace Platform::Android
