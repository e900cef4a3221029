/*
 * Reads the app's build number through the Android bridge and orders dotted build numbers by
 * splitting them at the dots and comparing the parts as integers from left to right.
 */
#include "framework/android/BuildNumberPlugin.h"

#include <charconv>
#include <vector>

#include "platform/android/AndroidBridge.h"

namespace Tarsil::Plugins {

std::string BuildNumberPlugin::GetBuildNumber() {
    return Platform::Android::AndroidBridge::Current()
        ->CallStaticString("com.tarsil.utils.BuildNumberUtil", "getBuildNumber")
        .value_or("");
}

namespace {
// Keeps empty parts, so the result has one entry more than the text has dots: "3.10" gives {"3",
// "10"} and "3." gives {"3", ""}.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

int64_t Component(const std::vector<std::string>& parts, size_t i) {
    if (i >= parts.size()) return 0;
    int64_t value = 0;
    const std::string& p = parts[i];
    // On text without leading digits, or on a number too large for int64_t, from_chars leaves
    // value untouched, so the 0 set above stands.
    std::from_chars(p.data(), p.data() + p.size(), value);
    return value;
}
}  // namespace

int BuildNumberPlugin::CompareBuildNumbers(const std::string& currentBuild,
                                           const std::string& referenceBuild) {
    if (currentBuild == referenceBuild) return 0;
    auto current = Split(currentBuild);
    auto reference = Split(referenceBuild);
    // Running to the longer length lets extra parts decide: "2" against "2.0.1" ties at 2 and 0,
    // then 0 < 1 gives -1, while "3.9.0" and "3.9" tie throughout.
    const size_t n = std::max(current.size(), reference.size());
    for (size_t i = 0; i < n; ++i) {
        const int64_t a = Component(current, i);
        const int64_t b = Component(reference, i);
        if (a < b) return -1;
        if (a > b) return 1;
    }
    return 0;
}

}  // namespace Tarsil::Plugins
