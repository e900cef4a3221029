// Decodes the input as a picture, as downloads and bundles are decoded into textures.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/graphics/ImageDecoder.h"
#include "engine/graphics/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Lower limits than the app's, so that a picture declaring a large size is refused rather than
    // slowing every run down; the checks are the same.
    Engine::ImageDecoder::Limits limits;
    limits.maxWidth = 2048;
    limits.maxHeight = 2048;
    limits.maxPixels = 1u << 20;
    auto image = Engine::ImageDecoder::Decode(data, size, limits);
    if (image && image->rgba.size() != static_cast<size_t>(image->width) * image->height * 4)
        __builtin_trap();
    if (size < 4096) {
        Engine::Texture2D texture(1, 1);
        texture.LoadImage(std::vector<uint8_t>(data, data + size));
    }
    return 0;
}
