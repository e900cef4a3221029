/*
 * Works out a clip's channels, rate, frame count and length from its encoded bytes without
 * decoding any sound. The constructor stores the bytes and then has ReadHeader try the WAV, AIFF
 * and Ogg Vorbis parsers in turn, taking the first that returns a header. The bytes alone decide
 * this; the declared AudioType is not consulted. The parsers share a Reader whose number reads are
 * unchecked, so a bounds test has to come before them. If no parser accepts the data, the fields
 * keep their zero defaults.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace Engine {
namespace {

struct Header {
    int channels = 0;
    int frequency = 0;
    uint64_t samples = 0;
};

// Holds a reference, not a copy, so the byte vector must outlive the reader.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : m_Bytes(bytes) {}
    size_t size() const { return m_Bytes.size(); }
    // Subtracting instead of adding at + n avoids overflow, and the first test keeps the
    // subtraction from wrapping. With 10 bytes, at 8 and n 4, the check is 4 <= 2 and fails.
    bool Has(size_t at, size_t n) const { return at <= m_Bytes.size() && n <= m_Bytes.size() - at; }
    bool Tag(size_t at, const char* tag) const {
        const size_t n = std::strlen(tag);
        return Has(at, n) && std::memcmp(m_Bytes.data() + at, tag, n) == 0;
    }
    // The caller must have checked the range with Has, and n may be at most 8. The bytes 44 AC 00
    // 00 give 0xAC44, which is 44100.
    uint64_t Le(size_t at, int n) const {
        uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | m_Bytes[at + static_cast<size_t>(i)];
        return v;
    }
    uint64_t Be(size_t at, int n) const {
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | m_Bytes[at + static_cast<size_t>(i)];
        return v;
    }

private:
    const std::vector<uint8_t>& m_Bytes;
};

constexpr uint64_t WAVE_FORMAT_PCM = 1;
constexpr uint64_t WAVE_FORMAT_IEEE_FLOAT = 3;
constexpr uint64_t WAVE_FORMAT_EXTENSIBLE = 0xFFFE;

// RIFF: little-endian chunks padded to an even size; "fmt " gives the layout of a frame, "data"
// the frames, and "fact" the frame count of a compressed encoding.
std::optional<Header> ReadWav(const Reader& r) {
    if (!r.Tag(0, "RIFF") || !r.Tag(8, "WAVE")) return std::nullopt;
    Header h;
    uint64_t format = 0, blockAlign = 0, dataBytes = 0, factFrames = 0;
    bool hasFmt = false, hasData = false, hasFact = false;
    for (size_t at = 12; r.Has(at, 8);) {
        const uint64_t size = r.Le(at + 4, 4);
        const size_t body = at + 8;
        const uint64_t available = r.size() - body;
        if (r.Tag(at, "fmt ") && size >= 16 && r.Has(body, 16)) {
            format = r.Le(body, 2);
            h.channels = static_cast<int>(r.Le(body + 2, 2));
            h.frequency = static_cast<int>(r.Le(body + 4, 4));
            blockAlign = r.Le(body + 12, 2);
            hasFmt = true;
        } else if (r.Tag(at, "fact") && size >= 4 && r.Has(body, 4)) {
            factFrames = r.Le(body, 4);
            hasFact = true;
        } else if (r.Tag(at, "data")) {
            // A file cut short holds only the frames that arrived.
            dataBytes = std::min<uint64_t>(size, available);
            hasData = true;
        }
        // Comes after the branches so that a truncated "data" chunk is still counted before the
        // walk ends.
        if (size > available) break;
        // An odd size skips one padding byte, so 5 advances by 6. If that steps past the end, Has
        // fails and the loop stops.
        at = body + static_cast<size_t>(size) + (size & 1);
    }
    // A rate of 2^31 or more turns negative in the cast to int and is refused here as well.
    if (!hasFmt || !hasData || h.channels <= 0 || h.frequency <= 0) return std::nullopt;
    const bool plain =
        format == WAVE_FORMAT_PCM || format == WAVE_FORMAT_IEEE_FLOAT || format == WAVE_FORMAT_EXTENSIBLE;
    if (!plain && hasFact) {
        h.samples = factFrames;
    } else if (blockAlign > 0) {
        // Whole frames only: 176400 bytes of 16-bit stereo, at 4 bytes a frame, give 44100, and a
        // partial last frame is dropped.
        h.samples = dataBytes / blockAlign;
    } else {
        return std::nullopt;
    }
    return h;
}

// An IEEE 754 80-bit extended number, as AIFF stores its sample rate.
double Extended80(const Reader& r, size_t at) {
    const uint64_t signExp = r.Be(at, 2);
    const uint64_t mantissa = r.Be(at + 2, 8);
    if (mantissa == 0) return 0;
    // The exponent is biased by 16383, and the mantissa is read as an integer, 63 places too high.
    // For 44100 the stored exponent is 16398, giving -48, and 0xAC44000000000000 * 2^-48 is 44100.
    const int exponent = static_cast<int>(signExp & 0x7FFF) - 16383 - 63;
    const double v = std::ldexp(static_cast<double>(mantissa), exponent);
    return (signExp & 0x8000) ? -v : v;
}

// AIFF and AIFF-C: big-endian chunks padded to an even size; "COMM" holds the channels, the
// frame count and the sample rate.
std::optional<Header> ReadAiff(const Reader& r) {
    if (!r.Tag(0, "FORM") || !(r.Tag(8, "AIFF") || r.Tag(8, "AIFC"))) return std::nullopt;
    for (size_t at = 12; r.Has(at, 8);) {
        const uint64_t size = r.Be(at + 4, 4);
        const size_t body = at + 8;
        if (r.Tag(at, "COMM") && size >= 18 && r.Has(body, 18)) {
            Header h;
            h.channels = static_cast<int>(r.Be(body, 2));
            h.samples = r.Be(body + 2, 4);
            const double rate = Extended80(r, body + 8);
            // The lower limit keeps the later division by the frequency away from zero, and the
            // upper one keeps the rounded rate within an int.
            if (h.channels <= 0 || !(rate >= 1) || rate > 1e9) return std::nullopt;
            h.frequency = static_cast<int>(std::lround(rate));
            return h;
        }
        if (size > r.size() - body) break;
        at = body + static_cast<size_t>(size) + (size & 1);
    }
    return std::nullopt;
}

// Ogg Vorbis: the identification packet of the first page gives channels and rate; the granule
// position of the last page is the number of frames.
std::optional<Header> ReadOggVorbis(const Reader& r) {
    if (!r.Tag(0, "OggS") || !r.Has(0, 27)) return std::nullopt;
    const size_t segments = r.Le(26, 1);
    // The fixed page header is 27 bytes and its last byte counts the segment table entries that
    // follow, so the packet starts after both.
    const size_t packet = 27 + segments;
    if (!r.Tag(packet, "\x01vorbis") || !r.Has(packet, 16)) return std::nullopt;
    Header h;
    h.channels = static_cast<int>(r.Le(packet + 11, 1));
    h.frequency = static_cast<int>(r.Le(packet + 12, 4));
    if (h.channels <= 0 || h.frequency <= 0) return std::nullopt;
    // Searches backwards, so the first page with a position is the last one in the file; 27 bytes
    // from the end is the latest place a whole page header fits.
    for (size_t at = r.size() >= 27 ? r.size() - 27 : 0;; --at) {
        if (r.Tag(at, "OggS") && r.Has(at, 14)) {
            const uint64_t granule = r.Le(at + 6, 8);
            // An unfinished page carries no position (all bits set).
            if (granule != ~uint64_t{0}) {
                h.samples = granule;
                break;
            }
        }
        // Tested before the decrement, because an unsigned zero would wrap to a huge offset.
        if (at == 0) break;
    }
    return h;
}

}  // namespace

AudioClip::AudioClip(std::vector<uint8_t> data, AudioType type, bool threeD, bool stream, bool compressed)
    : m_Data(std::move(data)), m_Type(type), m_ThreeD(threeD), m_Stream(stream), m_Compressed(compressed) {
    ReadHeader();
}

void AudioClip::ReadHeader() {
    const Reader r(m_Data);
    std::optional<Header> h = ReadWav(r);
    if (!h) h = ReadAiff(r);
    if (!h) h = ReadOggVorbis(r);
    if (!h) return;
    m_Channels = h->channels;
    m_Frequency = h->frequency;
    m_Samples = h->samples;
    // Each parser returns only positive rates, so this cannot divide by zero. For example, 66150
    // frames at 44100 give 1.5 seconds.
    m_Length = static_cast<float>(static_cast<double>(m_Samples) / m_Frequency);
}

}  // namespace Engine
