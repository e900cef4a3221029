#include "devserver/ReceivedRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/net/Uri.h"

namespace Vexlo::DevServer {
namespace {

bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string FormDecode(std::string s) {
    std::replace(s.begin(), s.end(), '+', ' ');
    return Engine::Uri::UnescapeDataString(s);
}

}  // namespace

std::optional<std::string> ReceivedRequest::Query(const std::string& key) const {
    for (const auto& [k, v] : query)
        if (k == key) return v;
    return std::nullopt;
}

std::vector<std::string> ReceivedRequest::QueryKeys() const {
    std::vector<std::string> keys;
    for (const auto& kv : query)
        keys.push_back(kv.first);
    return keys;
}

std::optional<std::string> ReceivedRequest::Header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (EqualsNoCase(k, name)) return v;
    return std::nullopt;
}

ReceivedRequest::Pairs ReceivedRequest::ParseQuery(const std::string& query) {
    ReceivedRequest::Pairs out;
    if (query.empty()) return out;
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string piece = query.substr(start, end - start);
        if (!piece.empty()) {
            size_t eq = piece.find('=');
            if (eq == std::string::npos) {
                out.emplace_back(piece, "");
            } else {
                out.emplace_back(piece.substr(0, eq), piece.substr(eq + 1));
            }
        }
        start = end + 1;
    }
    return out;
}

ReceivedRequest::Pairs ReceivedRequest::FormFields() const {
    // A URL-encoded body splits as a query string does; its pairs are decoded.
    Pairs out = ParseQuery(body);
    for (auto& [k, v] : out) {
        k = FormDecode(k);
        v = FormDecode(v);
    }
    return out;
}

}  // namespace Vexlo::DevServer
