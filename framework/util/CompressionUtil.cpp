/*
 * Compresses and expands GZip data through zlib's streaming calls, and copies between standard
 * streams. Both zlib loops grow the output vector by a 64 KiB chunk, let zlib write into it, and
 * trim off what was not used. Input is handed over in pieces because zlib counts it in a uInt,
 * which can be narrower than size_t. The z_stream is released on the error paths inside the loops
 * as well as at the end.
 */
#include "framework/util/CompressionUtil.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

namespace Tarsil::Util {

namespace {
constexpr int kGzipWindowBits = 15 + 16;  // 15-bit window, GZip header and trailer
constexpr size_t kChunk = 64 * 1024;

// zlib leaves msg null for some failures, in which case the numeric code is shown instead.
std::runtime_error ZlibError(const char* what, const z_stream& z, int code) {
    std::string text = std::string("GZip: ") + what + " (";
    text += z.msg ? z.msg : std::to_string(code);
    return std::runtime_error(text + ")");
}

uInt ChunkOf(size_t remaining) {
    return static_cast<uInt>(std::min<size_t>(remaining, std::numeric_limits<uInt>::max()));
}
}  // namespace

std::vector<uint8_t> CompressionUtil::Compress(const std::vector<uint8_t>& bytes) {
    z_stream z{};
    int rc = deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) throw ZlibError("cannot start compression", z, rc);
    std::vector<uint8_t> out;
    size_t offset = 0;
    do {
        z.next_in = const_cast<Bytef*>(bytes.data() + offset);
        z.avail_in = ChunkOf(bytes.size() - offset);
        const size_t taken = z.avail_in;
        // Z_FINISH may be passed only with the last piece, since it makes zlib write the trailer.
        // Empty input takes this path on the first pass and still yields a complete stream.
        const int flush = offset + taken == bytes.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            const size_t at = out.size();
            out.resize(at + kChunk);
            z.next_out = out.data() + at;
            z.avail_out = kChunk;
            rc = deflate(&z, flush);
            // If zlib writes 100 bytes, avail_out is 65436 and the vector ends at exactly at +
            // 100.
            out.resize(at + kChunk - z.avail_out);
            if (rc == Z_STREAM_ERROR) {
                deflateEnd(&z);
                throw ZlibError("compression failed", z, rc);
            }
        } while (z.avail_out == 0);
        offset += taken;
    } while (rc != Z_STREAM_END);
    deflateEnd(&z);
    return out;
}

std::vector<uint8_t> CompressionUtil::Compress(const std::string& str) {
    return Compress(std::vector<uint8_t>(str.begin(), str.end()));
}

std::vector<uint8_t> CompressionUtil::UncompressToBytes(const std::vector<uint8_t>& bytes) {
    z_stream z{};
    int rc = inflateInit2(&z, kGzipWindowBits);
    if (rc != Z_OK) throw ZlibError("cannot start decompression", z, rc);
    std::vector<uint8_t> out;
    size_t offset = 0;
    bool ended = false;
    while (true) {
        // New input is supplied only once the previous piece is consumed; overwriting next_in
        // earlier would lose unread bytes.
        if (z.avail_in == 0 && offset < bytes.size()) {
            z.next_in = const_cast<Bytef*>(bytes.data() + offset);
            z.avail_in = ChunkOf(bytes.size() - offset);
            offset += z.avail_in;
        }
        const bool lastInput = offset == bytes.size();
        const size_t at = out.size();
        out.resize(at + kChunk);
        z.next_out = out.data() + at;
        z.avail_out = kChunk;
        rc = inflate(&z, Z_NO_FLUSH);
        const bool outputFull = z.avail_out == 0;
        out.resize(at + kChunk - z.avail_out);
        if (rc == Z_STREAM_END) {
            // The end of a member ends the data only when no input is left, neither in zlib's
            // hands nor in the vector.
            if (z.avail_in == 0 && lastInput) {
                ended = true;
                break;
            }
            // The reset keeps next_in and avail_in, so reading continues right behind the trailer,
            // and the output is appended to the same vector.
            inflateReset(&z);  // another member follows
            continue;
        }
        // Z_BUF_ERROR only means that no progress was possible, for instance when the previous
        // call filled its chunk exactly and nothing remained. The checks below then decide whether
        // the data was cut short. Empty input ends that way too and throws after the loop.
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            const auto error = ZlibError("the data is not a valid GZip stream", z, rc);
            inflateEnd(&z);
            throw error;
        }
        // Input used up and room left in the output: the stream wants more than there is.
        if (z.avail_in == 0 && lastInput && !outputFull) break;
    }
    inflateEnd(&z);
    if (!ended) throw std::runtime_error("GZip: the stream ends before its trailer");
    return out;
}

std::string CompressionUtil::UncompressToString(const std::vector<uint8_t>& bytes) {
    const auto plain = UncompressToBytes(bytes);
    return std::string(plain.begin(), plain.end());
}

void CompressionUtil::CopyTo(std::istream& src, std::ostream& dest) {
    char buffer[4096];
    while (true) {
        src.read(buffer, sizeof(buffer));
        // The last read usually comes up short and sets the stream's fail state, so the byte count
        // decides, not the state.
        const std::streamsize n = src.gcount();
        if (n <= 0) break;
        dest.write(buffer, n);
    }
}

}  // namespace Tarsil::Util
