/*
 * Keeps one process-wide build number, which tests set and getBuildNumber reports.
 */
#include "platform/android/NativeBuildNumberUtil.h"

#include <stdexcept>

#include "platform/android/AndroidJavaObject.h"

namespace Platform::Android {
namespace {
// A function-local static is built on first use, so it is ready even if another static initialiser
// asks for it.
std::string& Current() {
    static std::string s = NativeBuildNumberUtil::DEFAULT_BUILD_NUMBER;
    return s;
}
}  // namespace

void NativeBuildNumberUtil::SetBuildNumber(const std::string& buildNumber) { Current() = buildNumber; }
std::string NativeBuildNumberUtil::BuildNumber() { return Current(); }
void NativeBuildNumberUtil::ResetState() { Current() = DEFAULT_BUILD_NUMBER; }

JavaValue NativeBuildNumberUtil::CallStatic(const std::string& method, const JavaArgs& args) {
    if (method != "getBuildNumber") throw std::runtime_error("java.lang.NoSuchMethodError: " + method);
    // The count is tested first, as an empty list has no args[0]; the activity's type is checked
    // but its value isn't used.
    if (args.size() != 1 || !std::holds_alternative<std::shared_ptr<AndroidJavaObject>>(args[0]))
        throw std::invalid_argument("getBuildNumber takes the current activity");
    return Current();
}

}  // namespace Platform::Android
