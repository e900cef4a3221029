#pragma once

#include <memory>
#include <optional>
#include <string>

#include "accounts/browser/InAppBrowserMessageEventArgs.h"
#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"
#include "platform/webview/IInAppBrowser.h"

namespace Vexlo::Lotto::Browser {

// The app's one in-app browser: it opens a page over the app once the loader is up, switches the
// app's screens and sound off while the page is shown, turns what the page and the player do into
// three events, and restores the app when it is closed. It never closes on its own: a subscriber
// closes it.
class InAppBrowserManager : public Tarsil::Core::TAbstractDisposable {
public:
    Engine::Event<InAppBrowserMessageEventArgs> OnBrowserMessageReceived;
    Engine::Event<> OnBrowserFailed;
    Engine::Event<> OnBrowserCancelled;

    void LaunchWebView(const std::string& url) { LaunchWebView(url, true); }
    // A launch while a browser is open or waiting for the loader closes that one first and tells
    // the listeners it had (OnBrowserCancelled), so no earlier flow is left waiting on a page that is gone.
    void LaunchWebView(const std::string& url, bool showToolbar);
    void CloseWebView();

    bool IsOpen() const { return m_WebView != nullptr; }
    // Launched and waiting for the loader to be on screen.
    bool IsPending() const { return m_PendingURL.has_value(); }
    const std::optional<std::string>& PendingURL() const { return m_PendingURL; }

protected:
    void DisposeSelf() override;

private:
    void OnActualLaunchWebView(uint64_t launch);
    void HandlePageLoaded(Engine::Object* sender, const Platform::WebView::WebPageEventArgs& args);
    void HandlePageFailed(Engine::Object* sender, const Platform::WebView::WebPageEventArgs& args);
    void HandleMessage(Engine::Object* sender, const Platform::WebView::BrowserMessageEventArgs& args);
    void HandleCloseRequest();

    std::shared_ptr<Platform::WebView::IInAppBrowser> m_WebView;
    std::optional<std::string> m_PendingURL;
    bool m_ShowToolbar = true;
    // Listeners added before this mark belong to the page now open (or pending).
    Engine::ListenerToken m_LaunchMark = 0;
    // Counts launches, so the loader of a replaced launch opens nothing.
    uint64_t m_Launches = 0;
};

}  // namespace Vexlo::Lotto::Browser
