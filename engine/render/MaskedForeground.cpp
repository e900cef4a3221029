/*
 * Works out on the CPU how strongly each pixel of a masked foreground shows. AlphaAt multiplies
 * main texture alpha, mask alpha and the material's "_Alpha", and CountShowing runs it over the
 * whole main texture. Both take pixels from the bottom row up, and the flip to top-down rows
 * happens in one helper.
 */
#include "engine/render/MaskedForeground.h"

#include <memory>

#include "engine/graphics/Texture2D.h"
#include "engine/render/Material.h"

namespace Engine {

namespace {

float AlphaOf(const Texture2D& texture, int32_t x, int32_t y) {
    // GetPixel32 counts rows from the top.
    return static_cast<float>(texture.GetPixel32(x, texture.height() - 1 - y) & 0xFFu) / 255.0f;
}

float MaskAlpha(const Texture2D* mask, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!mask) return 1.0f;
    // Widened to 64 bits so that the product cannot overflow. As x is below width, the result
    // stays below the mask's width: x = 99 of 100 on a mask 50 wide gives 4950 / 100 = 49.
    const int32_t mx = static_cast<int32_t>(static_cast<int64_t>(x) * mask->width() / width);
    const int32_t my = static_cast<int32_t>(static_cast<int64_t>(y) * mask->height() / height);
    return AlphaOf(*mask, mx, my);
}

}  // namespace

float MaskedForeground::AlphaAt(const Material& material, int32_t x, int32_t y) {
    auto main = std::dynamic_pointer_cast<Texture2D>(material.mainTexture());
    if (!main || x < 0 || y < 0 || x >= main->width() || y >= main->height()) return 0.0f;
    auto mask = std::dynamic_pointer_cast<Texture2D>(material.GetTexture("_RenderTex"));
    return AlphaOf(*main, x, y) * MaskAlpha(mask.get(), x, y, main->width(), main->height()) *
           material.GetFloat("_Alpha");
}

int64_t MaskedForeground::CountShowing(const Material& material, float threshold) {
    auto main = std::dynamic_pointer_cast<Texture2D>(material.mainTexture());
    if (!main) return 0;
    int64_t count = 0;
    for (int32_t y = 0; y < main->height(); ++y)
        for (int32_t x = 0; x < main->width(); ++x)
            if (AlphaAt(material, x, y) > threshold) ++count;
    return count;
}

}  // namespace Engine
