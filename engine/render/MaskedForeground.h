#pragma once

#include <cstdint>

namespace Engine {

class Material;

// What the masked-foreground shader would draw, worked out on the CPU so that tests and tools can
// ask which pixels of a scratch foreground still show: the main texture's alpha times the alpha of
// the "_RenderTex" mask at the same pixel times the material's "_Alpha". Pixels are addressed with
// rows from the bottom up; the mask is read at the main texture's pixel scaled to its own size.
class MaskedForeground {
public:
    // The drawn alpha at (x, y) of the main texture, in [0, 1]; 0 outside it or without a main
    // texture. A missing mask counts as fully covering, a missing "_Alpha" as 0.
    static float AlphaAt(const Material& material, int32_t x, int32_t y);
    // Pixels of the main texture whose drawn alpha exceeds the threshold.
    static int64_t CountShowing(const Material& material, float threshold = 0.0f);
};

}  // namespace Engine
