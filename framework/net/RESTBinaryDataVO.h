#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarsil::Net {

// One file part of a POST form.
struct RESTBinaryDataVO {
    RESTBinaryDataVO(std::string key, std::vector<uint8_t> data, std::string fileName, std::string mimeType)
        : Key(std::move(key)),
          Data(std::move(data)),
          FileName(std::move(fileName)),
          MimeType(std::move(mimeType)) {}

    std::string Key;  // the form field name
    std::vector<uint8_t> Data;
    std::string FileName;
    std::string MimeType;
};

}  // namespace Tarsil::Net
