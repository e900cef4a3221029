#pragma once

#include <map>
#include <optional>
#include <string>

namespace Tarsil::Util {

// Builds query strings onto URLs and takes them apart. Nothing is encoded or decoded: keys and values
// go in and come out unchanged. "None" (no URL, no query) is an empty optional, apart from the text "".
class URLUtil {
public:
    // "?" when the URL holds no "?", else "&".
    static char GetNextQueryParamSeparator(const std::string& url);
    static std::string AppendQueryParams(const std::string& url, const std::string& key,
                                         const std::string& value);

    // Every pair of the sequence (any range of key/value pairs, in its order); none gives the URL back.
    template <typename Pairs>
    static std::string AppendQueryParams(const std::string& url, const Pairs& qParams) {
        std::string result = url;
        result.push_back(GetNextQueryParamSeparator(url));
        for (const auto& [key, value] : qParams) {
            result += key;
            result.push_back('=');
            result += value;
            result.push_back('&');
        }
        result.pop_back();
        return result;
    }

    // The text after the first "?"; none for no URL or no "?".
    static std::optional<std::string> GetQueryStringFromURL(const std::optional<std::string>& url);
    // Pieces between "&" that split at "=" into exactly two parts; a later key replaces an earlier one.
    static std::map<std::string, std::string> GetQueryParamsFromQueryString(
        const std::optional<std::string>& queryString);
    static std::map<std::string, std::string> GetQueryParamsFromURL(const std::optional<std::string>& url);
    // The text after the last "/" up to its first "?"; none when that text holds no "?", for no URL or
    // for a URL without "/".
    static std::optional<std::string> GetLastURLSegment(const std::optional<std::string>& url);
    // The URL with its scheme forced to https; a URL without a scheme gets "https://" in front.
    static std::optional<std::string> SetHTTPS(const std::optional<std::string>& url);
    // Whether the URL is a web page address: scheme "http" or "https" (any case), then "://" and a
    // host. Links that come from outside open only when this holds, never another app's scheme.
    static bool IsWebAddress(const std::string& url);
    // Whether a link opens as a web page: it begins "http://" or "https://" (any case) with
    // something after it. Anything else (another app's scheme, a bare word) is not opened.
    static bool IsWebPage(const std::string& url);
};

}  // namespace Tarsil::Util
