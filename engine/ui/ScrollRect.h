#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

enum class MovementType { Unrestricted, Elastic, Clamped };

// A scroll view: a content rectangle moved inside a viewport by drags along the enabled axes. The
// normalised position is (0, 0) with the content's bottom left at the viewport's and (1, 1) with its
// top right there; without a content and a viewport it is only a stored value.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    struct PositionArgs {
        Vector2 normalizedPosition;
    };
    Event<PositionArgs> onValueChanged;

    const std::shared_ptr<RectTransform>& content() const { return m_Content; }
    void SetContent(std::shared_ptr<RectTransform> c) { m_Content = std::move(c); }
    // The viewport, or the scroll view's own rectangle when none is set.
    std::shared_ptr<RectTransform> viewport() const;
    void SetViewport(std::shared_ptr<RectTransform> v) { m_Viewport = std::move(v); }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool v) { m_Horizontal = v; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool v) { m_Vertical = v; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType t) { m_MovementType = t; }
    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 v) { m_Velocity = v; }
    bool isDragging() const { return m_Dragging; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    void StopMovement() { m_Velocity = {}; }

    void HandleBeginDrag(PointerEventData& eventData) override;
    void HandleDrag(PointerEventData& eventData) override;
    void HandleEndDrag(PointerEventData& eventData) override;

private:
    bool Bounds(Rect& view, Rect& content) const;

    std::shared_ptr<RectTransform> m_Content;
    std::shared_ptr<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    Vector2 m_Velocity;
    Vector2 m_Stored{0, 1};
    bool m_Dragging = false;
};

}  // namespace Engine::UI
