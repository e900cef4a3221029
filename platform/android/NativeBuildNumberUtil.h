#pragma once

#include <string>

#include "platform/android/INativeClass.h"

namespace Platform::Android {

// Stand-in of the app's Android class that reports the installed build number.
class NativeBuildNumberUtil : public INativeClass {
public:
    static constexpr const char* CLASS_NAME = "com.tarsil.utils.BuildNumberUtil";
    static constexpr const char* DEFAULT_BUILD_NUMBER = "1.0.0";

    // The build number the device reports (dotted decimal text).
    static void SetBuildNumber(const std::string& buildNumber);
    static std::string BuildNumber();
    static void ResetState();

    // getBuildNumber(activity)
    JavaValue CallStatic(const std::string& method, const JavaArgs& args) override;
};

}  // namespace Platform::Android
