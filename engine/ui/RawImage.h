#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A texture (a picture or a render target) drawn in a rectangle, showing the part of it that the
// uv rectangle selects.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    // Layouts name a picture.
    void SetTexture2D(std::shared_ptr<Texture2D> texture) { SetTexture(std::move(texture)); }
    Rect uvRect() const { return m_UvRect; }
    void SetUvRect(Rect r);
    // Sizes the rectangle to the texture's pixels times the uv rectangle's share.
    void SetNativeSize();

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace Engine::UI
