/*
 * Copies pixels between lists of Color32 and the texture's byte buffer. Both directions use the
 * same row mapping, so reading back after a write returns the same colours in the same order.
 */
#include <stdexcept>

#include "engine/graphics/Texture2D.h"

// Pixel writes and reads of Texture2D. Memory keeps rows from the top; callers speak in rows from
// the bottom up, so both directions flip the rows.
namespace Engine {

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    const size_t w = static_cast<size_t>(m_Width);
    const size_t h = static_cast<size_t>(m_Height);
    // Checked before the buffer is touched, so a wrong count leaves the pixels as they were.
    if (colors.size() != w * h)
        throw std::invalid_argument("Texture '" + m_Name + "': SetPixels32 needs " + std::to_string(w * h) +
                                    " colours, got " + std::to_string(colors.size()) + ".");
    m_Pixels.resize(w * h * 4);
    for (size_t row = 0; row < h; ++row) {
        const Color32* src = colors.data() + row * w;
        // For 2 x 3 pixels, row 0 is written at byte (3 - 1 - 0) * 2 * 4 = 16, the last row in
        // memory, and row 2 at byte 0.
        uint8_t* dst = m_Pixels.data() + (h - 1 - row) * w * 4;
        for (size_t x = 0; x < w; ++x, dst += 4) {
            dst[0] = src[x].r;
            dst[1] = src[x].g;
            dst[2] = src[x].b;
            dst[3] = src[x].a;
        }
    }
}

std::vector<Color32> Texture2D::GetPixels32() const {
    // Throws for a non-readable texture before the output is allocated.
    const auto& px = GetRawTextureData();
    const size_t w = static_cast<size_t>(m_Width);
    const size_t h = static_cast<size_t>(m_Height);
    std::vector<Color32> out(w * h);
    for (size_t row = 0; row < h; ++row) {
        const uint8_t* src = px.data() + (h - 1 - row) * w * 4;
        Color32* dst = out.data() + row * w;
        for (size_t x = 0; x < w; ++x, src += 4)
            dst[x] = Color32(src[0], src[1], src[2], src[3]);
    }
    return out;
}

void Texture2D::Apply() {
    ++m_UploadCount;
}

}  // namespace Engine
