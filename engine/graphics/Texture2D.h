#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color32.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureFormat.h"

namespace Engine {

// A 2D texture. Nothing is drawn, so a texture is its size, its settings and its pixels (RGBA,
// 4 bytes each, rows from the top). LoadImage decodes PNG or JPEG bytes and resizes the texture to
// the picture; a texture made non-readable refuses to hand its pixels back.
class Texture2D : public Texture {
public:
    Texture2D(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = true);

    int32_t width() const override { return m_Width; }
    int32_t height() const override { return m_Height; }
    TextureFormat format() const { return m_Format; }
    bool mipChain() const { return m_MipChain; }
    bool isReadable() const { return m_IsReadable; }
    const std::string& name() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }

    // Decodes a PNG or JPEG picture into this texture (ImageDecoder). False (and the texture
    // unchanged) when the bytes are no such picture, a broken one or one over the decoder's limits.
    bool LoadImage(const std::vector<uint8_t>& data, bool markNonReadable = false);

    // The RGBA bytes; throws when the texture is not readable.
    const std::vector<uint8_t>& GetRawTextureData() const;
    // One pixel as 0xRRGGBBAA; throws when the texture is not readable or the point is outside.
    uint32_t GetPixel32(int32_t x, int32_t y) const;

    // Pixel writes and reads in the engine's pixel order: rows from the bottom row up
    // (Texture2DPixels.cpp). SetPixels32 takes exactly width × height colours (else throws
    // std::invalid_argument) and changes the texture's pixels in memory; Apply uploads them to the
    // graphics side, which here counts the upload. GetPixels32 throws when the texture is not readable.
    void SetPixels32(const std::vector<Color32>& colors);
    std::vector<Color32> GetPixels32() const;
    void Apply();
    uint64_t uploadCount() const { return m_UploadCount; }

private:
    int32_t m_Width;
    int32_t m_Height;
    TextureFormat m_Format;
    bool m_MipChain;
    bool m_IsReadable = true;
    std::string m_Name;
    std::vector<uint8_t> m_Pixels;
    uint64_t m_UploadCount = 0;
};

}  // namespace Engine
