#pragma once

#include "platform/webview/IInAppBrowser.h"

namespace Vexlo::Lotto::Browser {

// A message a page of the in-app browser posted: its raw link, scheme, path and arguments, and the
// address of the page that posted it.
struct InAppBrowserMessageEventArgs {
    Platform::WebView::BrowserMessageEventArgs Message;
};

}  // namespace Vexlo::Lotto::Browser
