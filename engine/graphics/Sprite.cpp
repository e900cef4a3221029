/*
 * Builds sprites from a given texture and rectangle, or straight from picture bytes.
 */
#include "engine/graphics/Sprite.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivot), m_PixelsPerUnit(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::FromImage(const std::string& name, const std::vector<uint8_t>& bytes) {
    // The 1 x 1 size is only a placeholder: a successful LoadImage replaces it, so the rectangle
    // must be computed after loading.
    auto texture = Make<Texture2D>(1, 1);
    if (!texture->LoadImage(bytes)) return nullptr;
    texture->SetName(name);
    const Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto sprite = Make<Sprite>(std::move(texture), rect);
    sprite->SetName(name);
    return sprite;
}

}  // namespace Engine
