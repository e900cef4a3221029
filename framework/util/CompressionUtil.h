#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace Tarsil::Util {

// GZip (RFC 1952) streams of byte arrays and texts.
class CompressionUtil {
public:
    static std::vector<uint8_t> Compress(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> Compress(const std::string& str);
    // Data that is not a complete GZip stream throws std::runtime_error. Members that follow one
    // another are read in turn, as gzip itself does.
    static std::vector<uint8_t> UncompressToBytes(const std::vector<uint8_t>& bytes);
    static std::string UncompressToString(const std::vector<uint8_t>& bytes);
    // Copies through a 4096-byte buffer until a read returns nothing.
    static void CopyTo(std::istream& src, std::ostream& dest);
};

}  // namespace Tarsil::Util
