#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Android {

class AndroidJavaObject;

// A value passed to or returned from a Java call: nothing, a bool, a number, a text or an object.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string,
                               std::shared_ptr<AndroidJavaObject>>;
using JavaArgs = std::vector<JavaValue>;

}  // namespace Platform::Android
