/*
 * Takes URLs apart and rebuilds them by plain character search, keeping no state between calls.
 * Reading parameters is a chain: the query string is cut out of the URL, split at "&", and its
 * pieces are split again at "=". An empty optional passes through that chain unharmed, so a
 * missing URL or query ends as an empty map.
 */
#include "framework/net/URLUtil.h"

#include <cctype>
#include <vector>

namespace Tarsil::Util {

namespace {
// Splits at every separator, keeping empty pieces.
std::vector<std::string> Split(const std::string& text, char separator) {
    // Gives one piece more than there are separators, so the result is never empty: "a&&b" gives
    // "a", "" and "b", and an empty text gives one empty piece.
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}
}  // namespace

char URLUtil::GetNextQueryParamSeparator(const std::string& url) {
    return url.find('?') == std::string::npos ? '?' : '&';
}

std::string URLUtil::AppendQueryParams(const std::string& url, const std::string& key,
                                       const std::string& value) {
    return url + GetNextQueryParamSeparator(url) + key + "=" + value;
}

std::optional<std::string> URLUtil::GetQueryStringFromURL(const std::optional<std::string>& url) {
    if (!url) return std::nullopt;
    const size_t at = url->find('?');
    if (at == std::string::npos) return std::nullopt;
    return url->substr(at + 1);
}

std::map<std::string, std::string> URLUtil::GetQueryParamsFromQueryString(
    const std::optional<std::string>& queryString) {
    std::map<std::string, std::string> params;
    if (!queryString) return params;
    for (const std::string& piece : Split(*queryString, '&')) {
        const auto parts = Split(piece, '=');
        // From "a=1&b&c=&d=x=y" this stores a as "1" and c as ""; "b" has one part and "d=x=y" has
        // three, so both are dropped.
        if (parts.size() == 2) params[parts[0]] = parts[1];
    }
    return params;
}

std::map<std::string, std::string> URLUtil::GetQueryParamsFromURL(const std::optional<std::string>& url) {
    return GetQueryParamsFromQueryString(GetQueryStringFromURL(url));
}

std::optional<std::string> URLUtil::GetLastURLSegment(const std::optional<std::string>& url) {
    if (!url) return std::nullopt;
    const size_t slash = url->rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string last = url->substr(slash + 1);
    const size_t question = last.find('?');
    if (question == std::string::npos) return std::nullopt;
    return last.substr(0, question);
}

std::optional<std::string> URLUtil::SetHTTPS(const std::optional<std::string>& url) {
    if (!url || url->empty()) return url;
    const size_t colon = url->find(':');
    if (colon != std::string::npos && colon >= 1) return "https:" + url->substr(colon + 1);
    return "https://" + *url;
}

bool URLUtil::IsWebPage(const std::string& url) {
    auto lower = url.substr(0, 8);
    for (auto& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (lower.rfind("http://", 0) == 0 && url.size() > 7) ||
           (lower.rfind("https://", 0) == 0 && url.size() > 8);
}

bool URLUtil::IsWebAddress(const std::string& url) {
    const size_t mark = url.find("://");
    if (mark == std::string::npos || mark + 3 >= url.size()) return false;
    std::string scheme = url.substr(0, mark);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return false;
    const char host = url[mark + 3];
    return host != '/' && host != '?' && host != '#';
}

}  // namespace Tarsil::Util
