#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarsil::Util {

// xxHash64 with seed 0, written as the unsigned 64-bit value in decimal digits (despite the name).
class xxHashUtil {
public:
    static std::string xxHashToHexString(const std::vector<uint8_t>& bytes);
    // The whole file through the streaming hash; a file that cannot be opened throws std::runtime_error.
    static std::string xxHashToHexString(const std::string& filePath);
};

}  // namespace Tarsil::Util
