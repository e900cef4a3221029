#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// The HTML form builder for POST bodies. Text fields alone encode as
// application/x-www-form-urlencoded (names and values RFC 3986 escaped, joined by "&"); once a
// file part is added the whole form encodes as multipart/form-data, text fields as plain parts.
// Values go in unescaped: the form does the one encoding the body needs.
class WebForm {
public:
    void AddField(const std::string& fieldName, const std::string& value);
    void AddBinaryData(const std::string& fieldName, const std::vector<uint8_t>& contents,
                       const std::string& fileName = "", const std::string& mimeType = "");

    bool isMultipart() const { return !m_Files.empty(); }
    // The encoded body; a multipart form chooses its boundary on the first call and keeps it.
    const std::vector<uint8_t>& data();
    // The headers the body needs: its Content-Type (with the boundary for multipart).
    std::map<std::string, std::string> headers();

private:
    struct Field {
        std::string name;
        std::string value;
    };
    struct File {
        std::string name;
        std::vector<uint8_t> contents;
        std::string fileName;
        std::string mimeType;
    };

    void Encode();
    bool BoundaryOccursInContent(const std::string& boundary) const;

    std::vector<Field> m_Fields;
    std::vector<File> m_Files;
    std::vector<uint8_t> m_Data;
    std::string m_Boundary;
    bool m_Encoded = false;
};

}  // namespace Engine
