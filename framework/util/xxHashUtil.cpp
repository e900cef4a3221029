/*
 * Computes the hash in one call for bytes in memory and in 64 KiB pieces for a file, so a file's
 * size does not decide the memory used. Both use seed 0 and must keep doing so to agree.
 */
#include "framework/util/xxHashUtil.h"

#include <xxhash.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace Tarsil::Util {

std::string xxHashUtil::xxHashToHexString(const std::vector<uint8_t>& bytes) {
    return std::to_string(XXH64(bytes.data(), bytes.size(), 0));
}

std::string xxHashUtil::xxHashToHexString(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) throw std::runtime_error("Could not open file '" + filePath + "'");
    std::unique_ptr<XXH64_state_t, decltype(&XXH64_freeState)> state(XXH64_createState(), &XXH64_freeState);
    if (!state || XXH64_reset(state.get(), 0) != XXH_OK) throw std::runtime_error("xxHash64: no state");
    char buffer[64 * 1024];
    // The last, short read sets the fail state but still delivers bytes, which gcount picks up:
    // 200,000 bytes arrive as three full blocks and 3,392 more.
    while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0) {
        XXH64_update(state.get(), buffer, static_cast<size_t>(in.gcount()));
        if (in.eof()) break;
    }
    // A read error ends the loop just as the end of the file does; without this check the hash of
    // a partial file would be returned.
    if (in.bad()) throw std::runtime_error("Could not read file '" + filePath + "'");
    return std::to_string(XXH64_digest(state.get()));
}

}  // namespace Tarsil::Util
