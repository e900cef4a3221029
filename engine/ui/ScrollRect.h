#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine::UI {

// A scroll view. Seed of the UI layer: only the normalised scroll position so far, (0, 0) at the
// bottom left of the content and (1, 1) at its top right.
class ScrollRect : public Component {
public:
    Vector2 normalizedPosition() const { return m_NormalizedPosition; }
    void SetNormalizedPosition(Vector2 p) { m_NormalizedPosition = p; }
    float horizontalNormalizedPosition() const { return m_NormalizedPosition.x; }
    void SetHorizontalNormalizedPosition(float x) { m_NormalizedPosition.x = x; }
    float verticalNormalizedPosition() const { return m_NormalizedPosition.y; }
    void SetVerticalNormalizedPosition(float y) { m_NormalizedPosition.y = y; }

private:
    Vector2 m_NormalizedPosition{0, 1};
};

}  // namespace Engine::UI
