#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Decodes PNG and JPEG pictures that come from outside (downloads, bundles) into 8-bit RGBA, rows
// from the top. The picture's size is checked against the limits before anything is allocated for
// its pixels; a picture that is broken, truncated or too large gives none, and the reason.
//
// The work is bounded by what the file holds. Beyond freeBytes, the memory a picture's decoding
// takes (its RGBA pixels, and for a JPEG of several scans the coefficients of all its blocks) may
// be at most bytesPerByte for each byte of the file: a photo takes about 20 a byte, flat art more,
// which freeBytes covers at the sizes such art has. A JPEG may have at most maxScans scans, which
// together pass at most maxPasses times over its blocks (a scan of one component passes over that
// component's blocks; encoders write about 10 scans and 5 passes). The first sign of corrupt data
// ends a JPEG's decoding at once.
class ImageDecoder {
public:
    struct Limits {
        uint32_t maxWidth = 16384;
        uint32_t maxHeight = 16384;
        uint64_t maxPixels = uint64_t{4096} * 4096;
        uint64_t freeBytes = uint64_t{8} << 20;
        uint32_t bytesPerByte = 128;
        int maxScans = 100;
        int maxPasses = 20;
    };
    struct Image {
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> rgba;
    };

    // On a refusal `error`, when given, tells why.
    static std::optional<Image> Decode(const uint8_t* data, size_t size, const Limits& limits,
                                       std::string* error = nullptr);
    static std::optional<Image> Decode(const std::vector<uint8_t>& data, std::string* error = nullptr) {
        return Decode(data.data(), data.size(), Limits{}, error);
    }

    static bool IsPng(const uint8_t* data, size_t size);
    static bool IsJpeg(const uint8_t* data, size_t size);
};

}  // namespace Engine
