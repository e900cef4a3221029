#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace Engine::UI {

// The transform of a UI object: a rectangle placed by its anchored position and sized by its size
// delta. This is the seed of the UI layer: anchors and pivots sit at the parent's centre for now,
// so the anchored position is the local position's x and y. The layout work adds anchors, pivots and
// the rectangle they span.
class RectTransform : public Transform {
public:
    Vector2 anchoredPosition() const { return localPosition().xy(); }
    // Keeps the local z.
    void SetAnchoredPosition(Vector2 p);

    Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 s) { m_SizeDelta = s; }

private:
    Vector2 m_SizeDelta{100, 100};
};

}  // namespace Engine::UI
