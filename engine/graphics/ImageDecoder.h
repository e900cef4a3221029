#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// Decodes PNG and JPEG pictures that come from outside (downloads, bundles) into 8-bit RGBA, rows
// from the top. The picture's size is checked against the limits before anything is allocated for
// its pixels; a picture that is broken, truncated or too large gives none.
class ImageDecoder {
public:
    struct Limits {
        uint32_t maxWidth = 16384;
        uint32_t maxHeight = 16384;
        uint64_t maxPixels = uint64_t{4096} * 4096;
    };
    struct Image {
        int32_t width = 0;
        int32_t height = 0;
        std::vector<uint8_t> rgba;
    };

    static std::optional<Image> Decode(const uint8_t* data, size_t size, const Limits& limits);
    static std::optional<Image> Decode(const std::vector<uint8_t>& data) {
        return Decode(data.data(), data.size(), Limits{});
    }

    static bool IsPng(const uint8_t* data, size_t size);
    static bool IsJpeg(const uint8_t* data, size_t size);
};

}  // namespace Engine
