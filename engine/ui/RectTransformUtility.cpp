/*
 * Converts between screen points and a rectangle's local space by way of the root canvas's plane
 * and world space. Each conversion looks up the root canvas through RootCanvasOf and, when there
 * is none, returns false with its output untouched. The containment test reuses the
 * screen-to-local conversion and compares the result with the rectangle.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {
namespace {

// Overwriting root at each enabled canvas on the way up leaves the topmost one; a disabled canvas
// is passed over.
std::shared_ptr<Canvas> RootCanvasOf(const RectTransform& rect) {
    std::shared_ptr<Canvas> root;
    for (auto t = rect.transform(); t; t = t->parent()) {
        auto o = t->sceneObject();
        if (!o) break;
        if (auto c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    return root;
}

}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const std::shared_ptr<Camera>&,
                                                              Vector2& localPoint) {
    auto root = RootCanvasOf(rect);
    if (!root) return false;
    const Vector2 p = root->ScreenToCanvas(screenPoint);
    localPoint = rect.InverseTransformPoint(root->transform()->TransformPoint({p.x, p.y, 0})).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const std::shared_ptr<Camera>& camera) {
    // A rectangle scaled flat covers no point; its inverse would map every point onto its pivot.
    const Vector3 scale = rect.lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    // Edges count as inside, so with a width of 100 and a centred pivot both -50 and 50 hit.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

bool RectTransformUtility::WorldToScreenPoint(const RectTransform& onCanvas, Vector3 world,
                                              Vector2& screenPoint) {
    auto root = RootCanvasOf(onCanvas);
    if (!root) return false;
    screenPoint = root->CanvasToScreen(root->transform()->InverseTransformPoint(world).xy());
    return true;
}

}  // namespace Engine::UI
