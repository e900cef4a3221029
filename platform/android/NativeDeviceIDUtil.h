#pragma once

#include <optional>
#include <string>

#include "platform/android/INativeClass.h"

namespace Platform::Android {

// Stand-in of the app's Android class that looks the device id up and answers later with one
// engine message to the named object and method. By default it answers with the host's machine
// id (the empty text when the host has none); tests set another answer, or silence.
class NativeDeviceIDUtil : public INativeClass {
public:
    static constexpr const char* CLASS_NAME = "com.tarsil.utils.DeviceIDUtil";

    // The text the next requests answer with; none means the device never answers.
    static void SetAnswer(std::optional<std::string> answer);
    static void ResetState();

    // getDeviceID(activity, objectName, methodName)
    JavaValue CallStatic(const std::string& method, const JavaArgs& args) override;
};

}  // namespace Platform::Android
