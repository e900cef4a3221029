/*
 * Draws an image as a single quad and works out its size from the sprite. A new sprite or fill
 * amount marks the graphic dirty, and OnPopulateMesh then builds the quad from the current
 * rectangle and fill state.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_Sprite) return;
    m_Sprite = std::move(sprite);
    SetAllDirty();
    // Its preferred size follows the sprite.
    if (auto o = sceneObject()) o->MarkLayoutChanged();
}

void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so setting 1.5 on a full image changes nothing and
    // causes no rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == m_FillAmount) return;
    m_FillAmount = amount;
    SetVerticesDirty();
}

Vector2 Image::nativeSize() const {
    if (!m_Sprite) return {};
    auto c = canvas();
    // Both scales fall back to 100, which also avoids dividing by zero. A sprite 200 pixels wide
    // at 50 pixels per unit, with a reference of 100, is 400 wide.
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    const float ppu = m_Sprite->pixelsPerUnit() > 0 ? m_Sprite->pixelsPerUnit() : 100.0f;
    return m_Sprite->rect().size() * (reference / ppu);
}

void Image::SetNativeSize() {
    auto rt = rectTransform();
    if (!m_Sprite || !rt) return;
    const Vector2 size = nativeSize();
    // The anchors are brought together first so that the size delta is the full size, not an
    // addition to a stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
}

void Image::OnPopulateMesh(UIMesh& mesh) const {
    auto rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    Vector2 min{r.xMin(), r.yMin()}, max{r.xMax(), r.yMax()};
    if (m_Type == ImageType::Filled) {
        if (m_FillAmount <= 0) return;
        // Linear fills shrink the quad from the far side; radial fills are shown as the whole quad.
        if (m_FillMethod == FillMethod::Horizontal) {
            const float w = r.width * m_FillAmount;
            // Origin 0 keeps the low edge and any other value the high one: a quarter of 0 to 200
            // is 0 to 50, or 150 to 200.
            if (m_FillOrigin == 0)
                max.x = min.x + w;
            else
                min.x = max.x - w;
        } else if (m_FillMethod == FillMethod::Vertical) {
            const float h = r.height * m_FillAmount;
            if (m_FillOrigin == 0)
                max.y = min.y + h;
            else
                min.y = max.y - h;
        }
    }
    mesh.AddQuad(min, max);
}

}  // namespace Engine::UI
