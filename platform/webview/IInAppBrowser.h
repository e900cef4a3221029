#pragma once

#include <cstddef>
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
    // The link as the page sent it, its scheme, and the address of the page that sent it.
    std::string raw;
    std::string scheme;
    std::string pageUrl;
};

// Pages post their messages by navigating to a link in this scheme: "app://path/?key=value&...".
inline constexpr char PAGE_MESSAGE_SCHEME[] = "app";

// The bounds of a link that comes from a page or launches the app: each field as sent (the part before
// the query, each key and each value) at most MAX_LINK_FIELD_BYTES, the whole at most MAX_LINK_BYTES.
inline constexpr size_t MAX_LINK_FIELD_BYTES = 2048;
inline constexpr size_t MAX_LINK_BYTES = 16384;
// Why the link is over the bounds ("the link has N bytes, ..."); empty when it is within them.
std::string LinkOverBounds(const std::string& link);

// Reads a page's message link: the scheme before the first "://"; of the rest, the path before the
// first "?" without its trailing "/", then pairs split at "&" and at the first "=". A piece without
// "=" is dropped, values are percent-decoded ("+" stays "+") while keys are not, and a repeated key
// keeps its last value. False for a text without "://", and for a link over the bounds, which is
// logged as a warning.
bool ParsePageMessage(const std::string& link, BrowserMessageEventArgs& message);

// The browser that opens a page inside the app, with or without its toolbar. It reports whether the
// page loaded, passes on the page's messages, and tells when the player closed it.
class IInAppBrowser {
public:
    virtual ~IInAppBrowser() = default;
    virtual void Open(const std::string& url, bool showToolbar) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // The address of the page now shown; empty when closed.
    virtual std::string CurrentURL() const = 0;
    // Whether the browser closes itself when the player asks to leave (the default) or stays open
    // until the app closes it; OnCancelled is raised either way.
    virtual void SetClosesOnPlayerRequest(bool closes) = 0;

    Engine::Event<WebPageEventArgs> OnPageLoaded;
    Engine::Event<WebPageEventArgs> OnPageFailed;
    Engine::Event<BrowserMessageEventArgs> OnMessage;
    // The player asked to leave the browser.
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
