#include "framework/core/LaunchURLUtil.h"

#include <algorithm>

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/android/AndroidBridge.h"
#include "platform/webview/IInAppBrowser.h"

namespace Tarsil::DeepLink {

std::optional<std::string> LaunchURLUtil::sz_FakedLaunchURL;

namespace {
const Engine::OnEngineReset s_Reset{[] { LaunchURLUtil::sz_FakedLaunchURL.reset(); }};
}  // namespace

namespace {

// A launch URL over the bounds of a link is none: its fields would go on into requests and records.
std::optional<std::string> WithinBounds(std::optional<std::string> url) {
    if (!url) return url;
    if (const std::string over = Platform::WebView::LinkOverBounds(*url); !over.empty()) {
        Engine::Log::Warning("[LAUNCH URL UTIL] - Launch URL refused (" + over +
                             "): " + url->substr(0, std::min<size_t>(url->find('?'), 64)));
        return std::nullopt;
    }
    return url;
}

}  // namespace

std::optional<std::string> LaunchURLUtil::GetLaunchURL() {
    if (sz_FakedLaunchURL) {
        // The query can name the player: only what comes before it is written.
        const std::string shown = sz_FakedLaunchURL->substr(0, sz_FakedLaunchURL->find('?'));
        Engine::Log::Warning("<color=#FFA500>[LAUNCH URL UTIL] - WARNING - Returning Faked Launch URL " +
                             shown + "</color>");
        return WithinBounds(sz_FakedLaunchURL);
    }
    return WithinBounds(Platform::Android::AndroidBridge::Current()->CallStaticString(MAIN_ACTIVITY_CLASS,
                                                                                      GET_LAUNCH_URL_METHOD));
}

void LaunchURLUtil::OverrideWithFakedLaunchURL(const std::string& url) {
    sz_FakedLaunchURL = url;
}

void LaunchURLUtil::ClearFakedLaunchURL() {
    sz_FakedLaunchURL.reset();
}

}  // namespace Tarsil::DeepLink
