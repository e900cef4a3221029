#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// The sizes a UI object asks of a layout along an axis: its layout element's when set, else its
// layout group's, else its graphic's (an image's native size, a label's text); flexible is 0 unless
// a layout element sets it.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class LayoutUtility {
public:
    // All three at once (preferred is at least min), from one look at the object's components.
    static LayoutSizes GetSizes(const RectTransform& rect, Axis axis);
    static float GetMinSize(const RectTransform& rect, Axis axis);
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, Axis axis);
};

}  // namespace Engine::UI
