#include "engine/net/WebForm.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/net/Uri.h"

namespace Engine {
namespace {

// A header parameter value inside double quotes: quotes are escaped and line breaks dropped, so a
// field or file name cannot end the header early.
std::string QuotedParam(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"') {
            out += "%22";
        } else if (c != '\r' && c != '\n') {
            out.push_back(c);
        }
    }
    return out;
}

void Append(std::vector<uint8_t>& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
}

std::string RandomBoundary() {
    static const char* kChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string b;
    for (int i = 0; i < 40; ++i)
        b.push_back(kChars[Random::Range(0, 62)]);
    return b;
}

bool Contains(const std::vector<uint8_t>& haystack, const std::string& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

}  // namespace

void WebForm::AddField(const std::string& fieldName, const std::string& value) {
    m_Fields.push_back({fieldName, value});
    m_Encoded = false;
}

void WebForm::AddBinaryData(const std::string& fieldName, const std::vector<uint8_t>& contents,
                            const std::string& fileName, const std::string& mimeType) {
    m_Files.push_back({fieldName, contents, fileName.empty() ? fieldName + ".dat" : fileName,
                       mimeType.empty() ? "application/octet-stream" : mimeType});
    m_Encoded = false;
}

bool WebForm::BoundaryOccursInContent(const std::string& boundary) const {
    for (const auto& f : m_Fields)
        if (f.value.find(boundary) != std::string::npos) return true;
    for (const auto& f : m_Files)
        if (Contains(f.contents, boundary)) return true;
    return false;
}

void WebForm::Encode() {
    m_Data.clear();
    if (!isMultipart()) {
        std::string body;
        for (const auto& f : m_Fields) {
            if (!body.empty()) body += "&";
            body += Uri::EscapeDataString(f.name) + "=" + Uri::EscapeDataString(f.value);
        }
        Append(m_Data, body);
    } else {
        if (m_Boundary.empty() || BoundaryOccursInContent(m_Boundary)) {
            do {
                m_Boundary = RandomBoundary();
            } while (BoundaryOccursInContent(m_Boundary));
        }
        for (const auto& f : m_Fields) {
            Append(m_Data, "--" + m_Boundary + "\r\n");
            Append(m_Data, "Content-Disposition: form-data; name=\"" + QuotedParam(f.name) + "\"\r\n");
            Append(m_Data, "Content-Type: text/plain; charset=\"utf-8\"\r\n\r\n");
            Append(m_Data, f.value);
            Append(m_Data, "\r\n");
        }
        for (const auto& f : m_Files) {
            Append(m_Data, "--" + m_Boundary + "\r\n");
            Append(m_Data, "Content-Disposition: form-data; name=\"" + QuotedParam(f.name) +
                               "\"; filename=\"" + QuotedParam(f.fileName) + "\"\r\n");
            Append(m_Data, "Content-Type: " + QuotedParam(f.mimeType) + "\r\n\r\n");
            m_Data.insert(m_Data.end(), f.contents.begin(), f.contents.end());
            Append(m_Data, "\r\n");
        }
        Append(m_Data, "--" + m_Boundary + "--\r\n");
    }
    m_Encoded = true;
}

const std::vector<uint8_t>& WebForm::data() {
    if (!m_Encoded) Encode();
    return m_Data;
}

std::map<std::string, std::string> WebForm::headers() {
    if (!isMultipart()) return {{"Content-Type", "application/x-www-form-urlencoded"}};
    if (!m_Encoded) Encode();
    return {{"Content-Type", "multipart/form-data; boundary=" + m_Boundary}};
}

}  // namespace Engine
