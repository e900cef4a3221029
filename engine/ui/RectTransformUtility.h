#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Screen points and UI rectangles. A screen point maps through the rectangle's root canvas (the
// camera of a camera-space canvas sees it the same way), so these agree with the event system's hit
// tests.
class RectTransformUtility {
public:
    // The point in the rectangle's local space; false when the rectangle is on no canvas.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const std::shared_ptr<Camera>& camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const std::shared_ptr<Camera>& camera = nullptr);
    // The screen point of a world position on the UI of the canvas above the rectangle.
    static bool WorldToScreenPoint(const RectTransform& onCanvas, Vector3 world, Vector2& screenPoint);
};

}  // namespace Engine::UI
