/*
 * Resizes the object's own RectTransform to the ratio m_Ratio, according to m_Mode. The two parent
 * modes first stretch the anchors over the parent, so the size delta is then measured against the
 * parent's size.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void AspectRatioFitter::SetLayout() {
    auto rt = std::dynamic_pointer_cast<RectTransform>(transform());
    if (!rt) return;
    switch (m_Mode) {
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(Axis::Vertical, rt->rect().width / m_Ratio);
            break;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(Axis::Horizontal, rt->rect().height * m_Ratio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetAnchoredPosition({0, 0});
            const Vector2 parent = rt->ParentRect().size();
            Vector2 delta;
            // Fit and envelope pick opposite sides. With a 400x200 parent and ratio 1, fit takes
            // delta.x = -200 (200x200), envelope delta.y = 200 (400x400).
            if ((parent.y * m_Ratio < parent.x) != (m_Mode == AspectMode::FitInParent))
                delta.y = parent.x / m_Ratio - parent.y;
            else
                delta.x = parent.y * m_Ratio - parent.x;
            rt->SetSizeDelta(delta);
            break;
        }
        default:
            break;
    }
}

}  // namespace Engine::UI
