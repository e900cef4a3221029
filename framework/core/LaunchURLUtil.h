#pragma once

#include <optional>
#include <string>

namespace Tarsil::DeepLink {

// The URL that launched the app, as the app's Android main activity keeps it, unless a faked one is
// set (for testing deep links by hand).
class LaunchURLUtil {
public:
    static constexpr const char* MAIN_ACTIVITY_CLASS = "com.vexlo.lotto.QuibboMainActivity";
    static constexpr const char* GET_LAUNCH_URL_METHOD = "getLaunchURL";

    static std::optional<std::string> sz_FakedLaunchURL;

    static std::optional<std::string> GetLaunchURL();
    static void OverrideWithFakedLaunchURL(const std::string& url);
    static void ClearFakedLaunchURL();
};

}  // namespace Tarsil::DeepLink
