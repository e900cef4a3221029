#pragma once

#include <string>

#include "platform/android/JavaValue.h"

namespace Platform::Android {

// The Java side of one class as the bridge sees it: its static methods and fields.
class INativeClass {
public:
    virtual ~INativeClass() = default;
    virtual JavaValue CallStatic(const std::string& method, const JavaArgs& args) = 0;
    virtual JavaValue GetStatic(const std::string& field) { return {}; }
};

}  // namespace Platform::Android
