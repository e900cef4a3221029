/*
 * Asks LayoutUtility for the content's size on each constrained axis and applies it to the
 * object's own rectangle.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace Engine::UI {

void ContentSizeFitter::SetLayout() {
    auto rt = std::dynamic_pointer_cast<RectTransform>(transform());
    if (!rt) return;
    auto fit = [&](Axis axis, FitMode mode) {
        if (mode == FitMode::Unconstrained) return;
        const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                    : LayoutUtility::GetPreferredSize(*rt, axis);
        rt->SetSizeWithCurrentAnchors(axis, size);
    };
    // Width is applied before height is queried, so a height that depends on width sees the new
    // one.
    fit(Axis::Horizontal, m_Horizontal);
    fit(Axis::Vertical, m_Vertical);
}

}  // namespace Engine::UI
