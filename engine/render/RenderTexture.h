#pragma once

#include <cstdint>

#include "engine/graphics/Texture.h"

namespace Engine {

enum class RenderTextureFormat { ARGB32, Depth, ARGBHalf, RGB565, ARGB4444, Default };

// A texture that a camera renders into. Nothing is drawn, so it is its size and format, and whether
// it was created or released.
class RenderTexture : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depth,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32)
        : m_Width(width), m_Height(height), m_Depth(depth), m_Format(format) {}

    int32_t width() const override { return m_Width; }
    int32_t height() const override { return m_Height; }
    int32_t depth() const { return m_Depth; }
    RenderTextureFormat format() const { return m_Format; }

    bool IsCreated() const { return m_Created; }
    // A texture narrower or lower than one pixel cannot be made: logged, and false.
    bool Create();
    void Release() { m_Created = false; }

private:
    int32_t m_Width;
    int32_t m_Height;
    int32_t m_Depth;
    RenderTextureFormat m_Format;
    bool m_Created = false;
};

}  // namespace Engine
