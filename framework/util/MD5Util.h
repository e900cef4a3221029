#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarsil::Util {

// MD5 as 32 upper-case hex digits.
class MD5Util {
public:
    // The whole file, read as a stream; a file that cannot be opened throws std::runtime_error.
    static std::string MD5HashToHexString(const std::string& filePath);
    static std::string MD5HashToHexString(const std::vector<uint8_t>& bytes);
};

}  // namespace Tarsil::Util
