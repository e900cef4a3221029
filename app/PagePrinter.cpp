#include "app/PagePrinter.h"

#include "app/Output.h"
#include "platform/device/ExternalURL.h"
#include "platform/webview/InAppBrowserStandIn.h"
#include "platform/webview/NativeWebViewStandIn.h"

namespace Vexlo::Run {

std::string PagePrinter::WithoutQuery(const std::string& url) {
    // Some pages take their pairs after an "&" with no "?" before it ("...rewards&gmt=...?emh=..."),
    // so the address ends at the first of the three.
    const std::string address = url.substr(0, url.find_first_of("?#&"));
    return address.empty() ? "(no address before its query)" : address;
}

void PagePrinter::AfterFrame() {
    if (auto browser = std::dynamic_pointer_cast<Platform::WebView::InAppBrowserStandIn>(
            Platform::WebView::InAppBrowser::Current())) {
        // A fresh browser (after the engine's reset) starts its count again.
        if (m_InApp.browser.lock() != browser) m_InApp = Seen{browser, 0, false, {}};
        const bool open = browser->IsOpen();
        const std::string url = browser->CurrentURL();
        // A grown count means another page took the open one's place: going from 1 to 2 prints
        // "closed page" and then the new page. A changed URL at the same count is a move within
        // the page and prints only the new address.
        if (m_InApp.open && (!open || browser->Opened().size() != m_InApp.opened)) Say("closed page");
        if (open && (!m_InApp.open || browser->Opened().size() != m_InApp.opened || url != m_InApp.url))
            Say("page [in-app] " + WithoutQuery(url));
        m_InApp.opened = browser->Opened().size();
        m_InApp.open = open;
        m_InApp.url = url;
    }
    if (auto view = std::dynamic_pointer_cast<Platform::WebView::NativeWebViewStandIn>(
            Platform::WebView::NativeWebView::Current())) {
        if (m_Outside.browser.lock() != view) m_Outside = Seen{view, 0, false, {}};
        const bool open = view->IsOpen();
        const auto& opened = view->Opened();
        if (m_Outside.open && !open) Say("closed page");
        // Starts at the remembered count, so an address opened and closed between two frames is
        // still printed, once.
        for (size_t i = m_Outside.opened; i < opened.size(); ++i)
            Say("opens outside: " + WithoutQuery(opened[i]));
        m_Outside.opened = opened.size();
        m_Outside.open = open;
    }
    const auto& external = Platform::ExternalURL::Opened();
    // A list shorter than the printed count was started afresh, so counting restarts too: 3
    // printed and 1 listed prints that one.
    if (external.size() < m_External) m_External = 0;
    for (; m_External < external.size(); ++m_External)
        Say("opens outside: " + (external[m_External].empty() ? std::string("(no address)")
                                                              : WithoutQuery(external[m_External])));
}

}  // namespace Vexlo::Run
