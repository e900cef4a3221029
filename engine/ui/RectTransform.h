#pragma once

#include <array>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace Engine::UI {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

// The transform of a UI object: a rectangle inside its parent's. The anchors (fractions of the
// parent's rectangle) give the reference the rectangle is placed from and, when they differ, the
// share of the parent's size it stretches over; the size delta is added to that size; the pivot
// (a fraction of its own rectangle) is the point that sits at the anchored position from the
// reference. Changing the parent's rectangle keeps the children's anchored positions, so anchored
// and stretched children follow it. A transform whose parent has no rectangle is placed in an
// empty rectangle at the parent's origin.
class RectTransform : public Transform {
public:
    RectTransform() { m_TakesPartInLayout = true; }
    ~RectTransform() override;

    Vector2 anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return m_Pivot; }
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 v);
    // Keeps the rectangle where it is: the anchored position moves with the pivot.
    void SetPivotWithoutMoving(Vector2 v);

    Vector2 anchoredPosition() const;
    // Keeps the local z.
    void SetAnchoredPosition(Vector2 p);
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 s);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const { return anchoredPosition() - Scale(m_SizeDelta, m_Pivot); }
    Vector2 offsetMax() const { return anchoredPosition() + Scale(m_SizeDelta, Vector2::one() - m_Pivot); }
    // Sets the size along one axis keeping the anchors (size delta takes the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent's along that edge's axis and places it at an
    // inset from the edge with a size (what layout groups do to their children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const { return RectIn(ParentRect()); }
    // The corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // The rectangle of the parent transform, or the empty one at its origin.
    Rect ParentRect() const;

    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

protected:
    void OnLayoutChanged(uint8_t what) override;

private:
    friend class LayoutRebuilder;

    // What of a rect transform's own settings its rectangle follows, compared bit for bit.
    struct Shape {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta;
        bool operator==(const Shape& o) const;
    };
    void ShapeChanged(const Shape& before);
    // The first change in a layout pass keeps what the pass found (the shape before the change).
    void NoteForPass(const Shape& before);
    // Whether the pass left the shape and place as it found them.
    bool UnchangedInPass() const;

    Rect RectIn(Rect parent) const;
    Vector2 ReferenceIn(Rect parent) const;
    // Runs a change of this rectangle's settings, keeping its anchored position and re-placing the
    // children when its rectangle changed.
    template <typename F>
    void Change(F f);
    void Reflow(Rect before, Rect after);
    void SetLocalXY(Vector2 p);

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100, 100};
    uint8_t m_LayoutMarks = 0;  // LayoutChange bits since the last layout pass
    bool m_LayoutListed = false;
    bool m_PassNoted = false;  // changed in the layout pass that runs now
    Shape m_PassShape;
    Vector3 m_PassPosition;
};

}  // namespace Engine::UI
