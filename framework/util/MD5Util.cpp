#include "framework/util/MD5Util.h"

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <crypto++/md5.h>

#include <fstream>
#include <stdexcept>

namespace Tarsil::Util {

namespace {
std::string Hex(const uint8_t* digest, size_t size) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < size; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}
}  // namespace

std::string MD5Util::MD5HashToHexString(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) throw std::runtime_error("Could not open file '" + filePath + "'");
    CryptoPP::Weak::MD5 md5;
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0) {
        md5.Update(reinterpret_cast<const uint8_t*>(buffer), static_cast<size_t>(in.gcount()));
        if (in.eof()) break;
    }
    if (in.bad()) throw std::runtime_error("Could not read file '" + filePath + "'");
    uint8_t digest[CryptoPP::Weak::MD5::DIGESTSIZE];
    md5.Final(digest);
    return Hex(digest, sizeof(digest));
}

std::string MD5Util::MD5HashToHexString(const std::vector<uint8_t>& bytes) {
    uint8_t digest[CryptoPP::Weak::MD5::DIGESTSIZE];
    CryptoPP::Weak::MD5().CalculateDigest(digest, bytes.data(), bytes.size());
    return Hex(digest, sizeof(digest));
}

}  // namespace Tarsil::Util
