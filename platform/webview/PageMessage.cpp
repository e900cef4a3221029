/*
 * Turns the link a page navigates to into a scheme, a path and arguments, once its size is
 * accepted. The bounds check measures the raw text without decoding it, and the parser runs it
 * before splitting anything, so an oversized link ends in a warning and no message.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/Uri.h"
#include "platform/webview/IInAppBrowser.h"

namespace Platform::WebView {

std::string LinkOverBounds(const std::string& link) {
    if (link.size() > MAX_LINK_BYTES)
        return "the link has " + std::to_string(link.size()) + " bytes, more than " +
               std::to_string(MAX_LINK_BYTES);
    // Fields end at the query's "?", "&" and first "=" of each pair.
    size_t start = 0;
    bool inQuery = false, inValue = false;
    for (size_t at = 0; at <= link.size(); ++at) {
        const char c = at < link.size() ? link[at] : '\0';
        const bool ends = at == link.size() || (!inQuery && c == '?') || (inQuery && c == '&') ||
                          (inQuery && !inValue && c == '=');
        if (!ends) continue;
        if (at - start > MAX_LINK_FIELD_BYTES)
            return "a field of the link has " + std::to_string(at - start) + " bytes, more than " +
                   std::to_string(MAX_LINK_FIELD_BYTES);
        if (c == '?') inQuery = true;
        inValue = c == '=';
        start = at + 1;
    }
    return {};
}

bool ParsePageMessage(const std::string& link, BrowserMessageEventArgs& message) {
    const auto schemeEnd = link.find("://");
    if (schemeEnd == std::string::npos) return false;
    if (const std::string over = LinkOverBounds(link); !over.empty()) {
        // Only the link's name: its query may hold the player's ids, and it is long.
        Engine::Log::Warning("Page message refused (" + over +
                             "): " + link.substr(0, std::min<size_t>(link.find('?'), 64)));
        return false;
    }
    // Reset only once the link is accepted: a refused link leaves the caller's message as it was,
    // and an accepted one keeps no old arguments.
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
    // start may equal the query's size: an empty query or a trailing "&" gives one empty piece,
    // which has no "=" and is dropped.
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
