/*
 * Scrolls by moving the content's anchored position, and derives the normalised position from the
 * current rectangles on demand. Bounds brings both rectangles into the viewport's space;
 * normalizedPosition reads the scroll from them, and SetNormalizedPosition solves the same
 * relation for the content's place. Drags shift the content directly, then use those two methods
 * to clamp and report the position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

// Null when no viewport is set and the own transform is not a RectTransform; Bounds then fails.
std::shared_ptr<RectTransform> ScrollRect::viewport() const {
    if (m_Viewport) return m_Viewport;
    return std::dynamic_pointer_cast<RectTransform>(transform());
}

// The viewport's and the content's rectangles in the viewport's space.
bool ScrollRect::Bounds(Rect& view, Rect& content) const {
    auto v = viewport();
    if (!m_Content || !v) return false;
    view = v->rect();
    const auto corners = m_Content->GetWorldCorners();
    const Vector2 a = v->InverseTransformPoint(corners[0]).xy();
    const Vector2 b = v->InverseTransformPoint(corners[2]).xy();
    // Min and abs keep the size positive when a mirrored scale swaps the corners.
    content = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view, content;
    if (!Bounds(view, content)) return m_Stored;
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize, float fallback) {
        const float room = contentSize - viewSize;
        if (room <= 0) return viewMin > contentMin ? 1.0f : fallback;
        // The corners pass through world space, which leaves a rounding error far below a pixel:
        // content scrolled to an end reads as exactly that end.
        constexpr float EDGE = 1e-3f;
        const float offset = viewMin - contentMin;
        if (std::abs(offset) < EDGE) return 0.0f;
        if (std::abs(offset - room) < EDGE) return 1.0f;
        // With a view of 100 at 0 and content of 300 at -50, room is 200 and offset 50, giving
        // 0.25. Content dragged past an end reads below 0 or above 1.
        return offset / room;
    };
    return {axis(view.x, view.width, content.x, content.width, 0),
            axis(view.y, view.height, content.y, content.height, 1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    Rect view, content;
    if (!Bounds(view, content)) {
        if (p == m_Stored) return;
        m_Stored = p;
        onValueChanged.Invoke(this, {p});
        return;
    }
    const Vector2 before = normalizedPosition();
    Vector2 shift;
    // For the same sizes, p.x = 0.5 wants the content's left at -100, so from -50 the shift is
    // -50. An axis whose content fits gets no shift.
    if (content.width > view.width) shift.x = (view.x - p.x * (content.width - view.width)) - content.x;
    if (content.height > view.height) shift.y = (view.y - p.y * (content.height - view.height)) - content.y;
    if (shift == Vector2{}) return;
    m_Content->SetAnchoredPosition(m_Content->anchoredPosition() + shift);
    const Vector2 after = normalizedPosition();
    if (!(after == before)) onValueChanged.Invoke(this, {after});
}

void ScrollRect::HandleBeginDrag(PointerEventData&) {
    m_Dragging = true;
    m_Velocity = {};
}

void ScrollRect::HandleDrag(PointerEventData& eventData) {
    if (!m_Content) return;
    auto c = sceneObject() ? sceneObject()->GetComponentInParent<Canvas>() : nullptr;
    const float scale = c ? c->rootCanvas()->scaleFactor() : 1.0f;
    Vector2 move = eventData.delta / scale;
    if (!m_Horizontal) move.x = 0;
    if (!m_Vertical) move.y = 0;
    if (move == Vector2{}) return;
    m_Content->SetAnchoredPosition(m_Content->anchoredPosition() + move);
    if (m_MovementType == MovementType::Clamped) {
        const Vector2 n = normalizedPosition();
        // The move comes first, so an overshoot such as 1.2 is read back and pulled to 1.
        SetNormalizedPosition({std::clamp(n.x, 0.0f, 1.0f), std::clamp(n.y, 0.0f, 1.0f)});
    }
    onValueChanged.Invoke(this, {normalizedPosition()});
}

void ScrollRect::HandleEndDrag(PointerEventData&) {
    m_Dragging = false;
}

}  // namespace Engine::UI
