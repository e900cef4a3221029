/*
 * Holds the texture and uv rectangle to draw, ignoring sets that change nothing and marking the
 * graphic dirty otherwise.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == m_Texture) return;
    m_Texture = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUvRect(Rect r) {
    if (r == m_UvRect) return;
    m_UvRect = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    auto rt = rectTransform();
    if (!m_Texture || !rt) return;
    // With the anchors together the parent's size drops out, so the size delta is the size itself:
    // 256 pixels at uv width 0.5 give 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({m_Texture->width() * m_UvRect.width, m_Texture->height() * m_UvRect.height});
}

}  // namespace Engine::UI
