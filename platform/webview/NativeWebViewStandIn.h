#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/webview/INativeWebView.h"

namespace Platform::WebView {

// Records every page it is asked to open (newest last) and shows nothing. A test raises the web
// view's events by hand, as the platform would: the page loaded or failed, the player closed it.
class NativeWebViewStandIn : public Engine::Object, public INativeWebView {
public:
    void Open(const std::string& url) override;
    bool IsOpen() const override { return m_IsOpen; }

    const std::vector<std::string>& Opened() const { return m_Opened; }

    // The open page loaded, or failed to load with the error text.
    void FinishLoading();
    void FailLoading(const std::string& error);
    // The player closed the page; nothing happens when none is open.
    void CloseByPlayer();

private:
    std::vector<std::string> m_Opened;
    bool m_IsOpen = false;
};

}  // namespace Platform::WebView
