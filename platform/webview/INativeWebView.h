#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Platform::WebView {

struct WebPageEventArgs {
    std::string url;
    // Why the page did not load; empty for a page that loaded.
    std::string error;
};

// The platform's own web view, outside the app's screens: it shows one page over the app until the
// player closes it.
class INativeWebView {
public:
    virtual ~INativeWebView() = default;
    virtual void Open(const std::string& url) = 0;
    virtual bool IsOpen() const = 0;

    Engine::Event<WebPageEventArgs> OnPageLoaded;
    Engine::Event<WebPageEventArgs> OnPageFailed;
    Engine::Event<> OnClosed;
};

// The web view the app calls: off a device the stand-in (NativeWebViewStandIn); the engine's reset
// puts a fresh one in place.
class NativeWebView {
public:
    static std::shared_ptr<INativeWebView> Current();
    static void SetCurrent(std::shared_ptr<INativeWebView> view);
};

}  // namespace Platform::WebView
