#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vexlo::DevServer {

// What the server received in one request, recorded when it arrived (before any answer).
struct ReceivedRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    struct Part {
        std::string name;
        std::optional<std::string> fileName;  // none for a plain field
        std::string contentType;
        std::string data;
    };

    std::string method;
    std::string path;         // decoded, with its leading "/"
    std::string queryString;  // as sent, without "?"
    Pairs query;              // as sent (not decoded), in order; a key without "=" has the empty value
    Pairs headers;
    std::string body;  // as sent; empty for a multipart body, which arrives as parts
    // The server's record keeps only the first bytes of a long body or part; this says it was cut.
    bool bodyCut = false;

    // The pairs of a query string as sent ("a=1&b&c=" -> a:1, b:"", c:""), not decoded.
    static Pairs ParseQuery(const std::string& query);
    // The first value of a query key, as sent.
    std::optional<std::string> Query(const std::string& key) const;
    std::vector<std::string> QueryKeys() const;
    // A header by name, whatever its case.
    std::optional<std::string> Header(const std::string& name) const;
    // The fields of a URL-encoded body, decoded, in order.
    Pairs FormFields() const;
    // The parts of a multipart body, in order (empty when the body is not multipart).
    std::vector<Part> parts;
};

}  // namespace Vexlo::DevServer
