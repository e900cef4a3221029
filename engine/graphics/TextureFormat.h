#pragma once

namespace Engine {

// Pixel layouts a texture can be made with. Pixels are kept as RGBA bytes whatever the format;
// the format records what the app asked for.
enum class TextureFormat {
    Alpha8 = 1,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
};

}  // namespace Engine
