/*
 * Keeps a texture's size and its RGBA bytes in step: construction and loading set them together,
 * and both readers pass the same readability check.
 */
#include "engine/graphics/Texture2D.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/graphics/ImageDecoder.h"

namespace Engine {

// Sizes below 1 are raised to 1, so (0, -5) gives a 1 x 1 texture of 4 zero bytes.
Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain)
    : m_Width(std::max(1, width)), m_Height(std::max(1, height)), m_Format(format), m_MipChain(mipChain) {
    m_Pixels.assign(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4, 0);
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& data, bool markNonReadable) {
    // Decoding fills a separate image, so a failure returns before any member changes.
    auto image = ImageDecoder::Decode(data);
    if (!image) return false;
    m_Width = image->width;
    m_Height = image->height;
    m_Pixels = std::move(image->rgba);
    if (markNonReadable) m_IsReadable = false;
    return true;
}

const std::vector<uint8_t>& Texture2D::GetRawTextureData() const {
    if (!m_IsReadable) throw std::logic_error("Texture '" + m_Name + "' is not readable.");
    return m_Pixels;
}

uint32_t Texture2D::GetPixel32(int32_t x, int32_t y) const {
    const auto& px = GetRawTextureData();
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) throw std::out_of_range("pixel outside the texture");
    // Four bytes a pixel: at width 4, point (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4;
    return (uint32_t{px[i]} << 24) | (uint32_t{px[i + 1]} << 16) | (uint32_t{px[i + 2]} << 8) | px[i + 3];
}

}  // namespace Engine
