#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "platform/webview/INativeWebView.h"

namespace Platform::WebView {

// A message that a page inside the in-app browser sends to the app: a path and its arguments.
struct BrowserMessageEventArgs {
    std::string path;
    std::map<std::string, std::string> args;
};

// The browser that opens a page inside the app, with or without its toolbar. It reports whether the
// page loaded, passes on the page's messages, and tells when the player closed it.
class IInAppBrowser {
public:
    virtual ~IInAppBrowser() = default;
    virtual void Open(const std::string& url, bool showToolbar) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    Engine::Event<WebPageEventArgs> OnPageLoaded;
    Engine::Event<WebPageEventArgs> OnPageFailed;
    Engine::Event<BrowserMessageEventArgs> OnMessage;
    // The player closed the browser.
    Engine::Event<> OnCancelled;
};

// The browser the app calls: off a device the stand-in (InAppBrowserStandIn); the engine's reset
// puts a fresh one in place.
class InAppBrowser {
public:
    static std::shared_ptr<IInAppBrowser> Current();
    static void SetCurrent(std::shared_ptr<IInAppBrowser> browser);
};

}  // namespace Platform::WebView
