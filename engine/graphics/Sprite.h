#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/Texture2D.h"

namespace Engine {

// A picture to draw: a texture, the rectangle of it in pixels, a pivot and pixels per unit.
class Sprite : public Asset {
public:
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f);

    // A sprite over the whole of a PNG or JPEG picture; none when the bytes are no such picture.
    static std::shared_ptr<Sprite> FromImage(const std::string& name, const std::vector<uint8_t>& bytes);

    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
    Rect rect() const { return m_Rect; }
    Vector2 pivot() const { return m_Pivot; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }

private:
    std::shared_ptr<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
};

}  // namespace Engine
