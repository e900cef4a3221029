#include "engine/net/Uri.h"
#include "platform/webview/IInAppBrowser.h"

namespace Platform::WebView {

bool ParsePageMessage(const std::string& link, BrowserMessageEventArgs& message) {
    const auto schemeEnd = link.find("://");
    if (schemeEnd == std::string::npos) return false;
    message = {};
    message.raw = link;
    message.scheme = link.substr(0, schemeEnd);
    const std::string rest = link.substr(schemeEnd + 3);
    const auto queryStart = rest.find('?');
    message.path = rest.substr(0, queryStart);
    while (!message.path.empty() && message.path.back() == '/')
        message.path.pop_back();
    if (queryStart == std::string::npos) return true;
    const std::string query = rest.substr(queryStart + 1);
    for (size_t start = 0; start <= query.size();) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string piece = query.substr(start, end - start);
        if (const auto eq = piece.find('='); eq != std::string::npos)
            message.args[piece.substr(0, eq)] = Engine::Uri::UnescapeDataString(piece.substr(eq + 1));
        start = end + 1;
    }
    return true;
}

}  // namespace Platform::WebView
