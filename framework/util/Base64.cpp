#include "framework/util/Base64.h"

#include <crypto++/base64.h>
#include <crypto++/filters.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace Tarsil::Util {

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    CryptoPP::Base64Encoder encoder(nullptr, false);
    encoder.Put(bytes.data(), bytes.size());
    encoder.MessageEnd();
    std::string out(static_cast<size_t>(encoder.MaxRetrievable()), '\0');
    encoder.Get(reinterpret_cast<CryptoPP::byte*>(out.data()), out.size());
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr uint8_t kNotInAlphabet = 0xFF;

// The six bits each alphabet character stands for; kNotInAlphabet for every other byte.
constexpr auto kSextets = [] {
    std::array<uint8_t, 256> table{};
    table.fill(kNotInAlphabet);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (uint8_t i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = i;
    return table;
}();
}  // namespace

namespace {
// The decoded length of the text, white space left out and checked; the text is the one to decode
// (a copy without white space when there was any).
size_t DecodedSize(std::string_view& text, std::string& clean) {
    // Encrypted answers arrive as one long line: white space is rare, and only then is the text copied.
    if (std::any_of(text.begin(), text.end(), IsSpace)) {
        clean.reserve(text.size());
        for (char c : text)
            if (!IsSpace(c)) clean.push_back(c);
        text = clean;
    }
    if (text.size() % 4 != 0) throw std::invalid_argument("Base64 text length is not a multiple of 4");
    size_t padding = 0;
    while (padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    return (text.size() - padding) * 6 / 8;
}

// Decodes the checked text into out, which has room for every byte.
void DecodeInto(std::string_view text, uint8_t* out) {
    size_t padding = 0;
    while (padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const size_t digits = text.size() - padding;
    auto sextet = [&text](size_t i) {
        const uint8_t v = kSextets[static_cast<unsigned char>(text[i])];
        if (v == kNotInAlphabet) {
            if (text[i] == '=') throw std::invalid_argument("Base64 text has characters after its padding");
            throw std::invalid_argument("Base64 text holds a character outside the alphabet");
        }
        return static_cast<uint32_t>(v);
    };
    size_t i = 0, o = 0;
    // Four characters make three bytes; a padded last group makes one or two, its spare bits dropped.
    for (; i + 4 <= digits; i += 4, o += 3) {
        const uint32_t a = sextet(i), b = sextet(i + 1), c = sextet(i + 2), d = sextet(i + 3);
        const uint32_t group = a << 18 | b << 12 | c << 6 | d;
        out[o] = static_cast<uint8_t>(group >> 16);
        out[o + 1] = static_cast<uint8_t>(group >> 8);
        out[o + 2] = static_cast<uint8_t>(group);
    }
    uint32_t bits = 0;
    int held = 0;
    for (; i < digits; ++i) {
        bits = (bits << 6) | sextet(i);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out[o++] = static_cast<uint8_t>(bits >> held);
        }
    }
    if (padding > 2) throw std::invalid_argument("Base64 text has more than two padding characters");
}

// The decoded length of a text of whole groups, at most two "=" at its end; SIZE_MAX otherwise.
size_t PlainSize(std::string_view text) {
    if (text.size() % 4 != 0) return SIZE_MAX;
    size_t padding = 0;
    while (padding < text.size() && padding < 3 && text[text.size() - 1 - padding] == '=')
        ++padding;
    if (padding > 2) return SIZE_MAX;
    return text.size() / 4 * 3 - padding;
}

// For each of a group's four places, the bits each character stands for there; kOutside for a
// character outside the alphabet, a bit no group of 24 bits has.
constexpr uint32_t kOutside = 0x80000000;
constexpr auto kPlaced = [] {
    std::array<std::array<uint32_t, 256>, 4> tables{};
    for (size_t place = 0; place < 4; ++place)
        for (size_t c = 0; c < 256; ++c)
            tables[place][c] =
                kSextets[c] == kNotInAlphabet ? kOutside : uint32_t{kSextets[c]} << (18 - 6 * place);
    return tables;
}();

#if defined(__x86_64__)
// Eight whole groups (32 characters) into 24 bytes at once, by the vector method of Mula and Lemire:
// two nibble tables tell the alphabet's characters from all others, a third gives the offset from
// each character to its six bits, and two multiply-adds join the bits of a group. Writes 32 bytes:
// the last 8 are the next groups' to overwrite. False, out untouched, when a character is outside
// the alphabet.
[[gnu::target("avx2")]] bool DecodeEightGroups(const unsigned char* in, uint8_t* out) {
    const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
    const __m256i lowTable = _mm256_setr_epi8(
        0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A, 0x15,
        0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m256i highTable = _mm256_setr_epi8(
        0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
        0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    const __m256i offsets = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16,
                                             19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i high = _mm256_and_si256(_mm256_srli_epi32(text, 4), nibble);
    const __m256i low = _mm256_and_si256(text, nibble);
    if (!_mm256_testz_si256(_mm256_shuffle_epi8(lowTable, low), _mm256_shuffle_epi8(highTable, high)))
        return false;
    // "/" shares its high nibble with "+" but not its offset.
    const __m256i slash = _mm256_cmpeq_epi8(text, _mm256_set1_epi8(0x2F));
    const __m256i sextets = _mm256_add_epi8(text, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(slash, high)));
    const __m256i pairs = _mm256_maddubs_epi16(sextets, _mm256_set1_epi32(0x01400140));
    const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
    const __m256i bytes =
        _mm256_shuffle_epi8(groups, _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1,
                                                     2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
    const __m256i joined = _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), joined);
    return true;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Decodes a text of PlainSize's form, four characters at a time; false (with out partly written) at
// a character outside the alphabet, white space included, which the careful decoder then judges.
bool DecodePlain(std::string_view text, uint8_t* out) {
    if (text.empty()) return true;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const size_t padding = text.back() != '=' ? 0 : text[text.size() - 2] == '=' ? 2 : 1;
    const size_t whole = text.size() / 4 - (padding > 0 ? 1 : 0);
    size_t g = 0;
#if defined(__x86_64__)
    // Eight groups at a time while three more follow, whose bytes take the 8 written past the 24.
    if (whole >= 11 && HasAvx2())
        for (; g + 11 <= whole; g += 8, t += 32, out += 24)
            if (!DecodeEightGroups(t, out)) return false;
#endif
    for (; g < whole; ++g, t += 4, out += 3) {
        const uint32_t group = kPlaced[0][t[0]] | kPlaced[1][t[1]] | kPlaced[2][t[2]] | kPlaced[3][t[3]];
        if (group & kOutside) return false;
        out[0] = static_cast<uint8_t>(group >> 16);
        out[1] = static_cast<uint8_t>(group >> 8);
        out[2] = static_cast<uint8_t>(group);
    }
    if (padding == 0) return true;
    // The padded last group makes one or two bytes, its spare bits dropped.
    const uint32_t a = kSextets[t[0]], b = kSextets[t[1]], c = padding == 1 ? kSextets[t[2]] : 0;
    if ((a | b | c) & 0xC0) return false;
    const uint32_t group = a << 18 | b << 12 | c << 6;
    out[0] = static_cast<uint8_t>(group >> 16);
    if (padding == 1) out[1] = static_cast<uint8_t>(group >> 8);
    return true;
}
}  // namespace

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    if (const size_t size = PlainSize(text); size != SIZE_MAX) {
        std::vector<uint8_t> out(size);
        if (DecodePlain(text, out.data())) return out;
    }
    std::string clean;
    std::vector<uint8_t> out(DecodedSize(text, clean));
    DecodeInto(text, out.data());
    return out;
}

void Base64::Decode(std::string_view text, std::string& out, size_t room) {
    std::string bytes;
    const size_t plain = PlainSize(text);
    if (plain != SIZE_MAX) {
        bytes.reserve(plain + room);
        bytes.resize(plain);
        if (DecodePlain(text, reinterpret_cast<uint8_t*>(bytes.data()))) {
            out = std::move(bytes);
            return;
        }
    }
    std::string clean;
    const size_t size = DecodedSize(text, clean);
    bytes.clear();
    bytes.reserve(size + room);
    bytes.resize(size);
    DecodeInto(text, reinterpret_cast<uint8_t*>(bytes.data()));
    out = std::move(bytes);
}

void Base64::DecodeUnpadded(std::string_view text, std::string& out, size_t room) {
    const size_t rest = text.size() % 4;
    if (rest == 0) return Decode(text, out, room);
    // The whole groups are read where they are and only the short last one is padded, when both are
    // of the fast decoder's form: no padding among the whole groups, two characters at least in the
    // last. Any other text is padded in full and judged as such.
    const std::string_view groups = text.substr(0, text.size() - rest);
    if (rest > 1 && (groups.empty() || groups.back() != '=')) {
        char last[4] = {'=', '=', '=', '='};
        text.copy(last, rest, groups.size());
        std::string bytes;
        // The last group may hold a "=" of its own: "Zg=" reads as "Zg==".
        const size_t size = groups.size() / 4 * 3 + (last[2] == '=' ? 1 : 2);
        bytes.reserve(size + room);
        bytes.resize(size);
        auto* o = reinterpret_cast<uint8_t*>(bytes.data());
        if (DecodePlain(groups, o) && DecodePlain(std::string_view(last, 4), o + groups.size() / 4 * 3)) {
            out = std::move(bytes);
            return;
        }
    }
    std::string padded(text);
    padded.append(4 - rest, '=');
    Decode(padded, out, room);
}

}  // namespace Tarsil::Util
