/*
 * Computes a rectangle from anchors, pivot, size delta and the parent's rectangle, and keeps
 * positions consistent when any of them changes. Only the local position is stored; the anchored
 * position is derived from it and the parent's rectangle. Setters therefore measure the anchored
 * position first, change the fields, write the local position back and then reflow the children.
 * Changes also put the transform on the layout rebuilder's lists, and during a pass the state
 * before the first change is kept so that a change later undone can be recognised.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/FastCast.h"

#include <cstring>
#include <memory>

#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// What of a rect transform's own settings its rectangle follows, compared bit for bit.
}  // namespace

// Bitwise comparison tells 0 from -0 but lets a NaN match an identical NaN, so an unchanged NaN
// does not count as a change.
bool RectTransform::Shape::operator==(const Shape& o) const {
    return std::memcmp(this, &o, sizeof o) == 0;
}

// The rebuilder's lists hold raw pointers, so a listed transform must take itself off before it
// goes.
RectTransform::~RectTransform() {
    if (m_LayoutListed || m_PassNoted) LayoutRebuilder::Unlist(*this);
}

void RectTransform::OnLayoutChanged(uint8_t what) {
    // Called before a move is written, so what the pass found is still here.
    if (!m_PassNoted && LayoutRebuilder::InPass())
        NoteForPass({m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta});
    // Marks add up until the pass clears them, while the flag keeps the transform on the list just
    // once.
    m_LayoutMarks |= what;
    if (!m_LayoutListed) {
        m_LayoutListed = true;
        LayoutRebuilder::List(*this);
    }
}

void RectTransform::ShapeChanged(const Shape& before) {
    if (!m_PassNoted && LayoutRebuilder::InPass()) NoteForPass(before);
    MarkLayoutChanged(LayoutChange::Shape);
}

// Must run before the position is written, since it reads the current one. Callers check
// m_PassNoted first, so later changes in the same pass don't overwrite the starting state.
void RectTransform::NoteForPass(const Shape& before) {
    m_PassNoted = true;
    m_PassShape = before;
    m_PassPosition = localPosition();
    LayoutRebuilder::NoteForPass(*this);
}

bool RectTransform::UnchangedInPass() const {
    const Vector3 position = localPosition();
    return m_PassShape == Shape{m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta} &&
           std::memcmp(&position, &m_PassPosition, sizeof position) == 0;
}

Rect RectTransform::ParentRect() const {
    auto p = parent();
    auto* rect = FastCast<RectTransform>(p.get());
    return rect ? rect->rect() : Rect{};
}

// The result is in local space with the pivot at the origin. A parent 200 wide, anchors 0 and 1,
// size delta -20 and pivot 0.5 give width 180 and x = -90.
Rect RectTransform::RectIn(Rect parent) const {
    const Vector2 size = Scale(m_AnchorMax - m_AnchorMin, parent.size()) + m_SizeDelta;
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

// The point in the parent that the anchored position is measured from: the pivot's share of the
// way between the anchors. Anchors 0 and 1 with pivot 0.5 give the parent's middle.
Vector2 RectTransform::ReferenceIn(Rect parent) const {
    return Vector2{parent.x, parent.y} + Scale(parent.size(), Lerp(m_AnchorMin, m_AnchorMax, m_Pivot));
}

Vector2 RectTransform::anchoredPosition() const {
    return localPosition().xy() - ReferenceIn(ParentRect());
}

void RectTransform::SetLocalXY(Vector2 p) {
    const Vector3 local = localPosition();
    SetLocalPosition({p.x, p.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    SetLocalXY(p + ReferenceIn(ParentRect()));
}

// Runs an edit of the shape fields while holding the anchored position, so the local position
// moves with the reference point. The parent's rectangle is read once, as the edit does not affect
// it.
template <typename F>
void RectTransform::Change(F f) {
    const Rect parent = ParentRect();
    const Rect before = RectIn(parent);
    const Vector2 anchored = localPosition().xy() - ReferenceIn(parent);
    const Shape shape{m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta};
    f();
    // Comes before the move below, so that a note taken for the pass still records the old
    // position.
    if (!(shape == Shape{m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta})) ShapeChanged(shape);
    SetLocalXY(anchored + ReferenceIn(parent));
    Reflow(before, RectIn(parent));
}

// Keeps each child's anchored position as the parent's rectangle goes from before to after.
// Recursion stops where a child's own rectangle comes out equal: a fixed-size child may move, but
// its children's local positions stay valid.
void RectTransform::Reflow(Rect before, Rect after) {
    if (before == after) return;
    for (size_t i = 0; i < childCount(); ++i) {
        auto any = GetChild(i);
        auto* child = FastCast<RectTransform>(any.get());
        if (!child) continue;
        const Vector2 anchored = child->localPosition().xy() - child->ReferenceIn(before);
        child->SetLocalXY(anchored + child->ReferenceIn(after));
        child->Reflow(child->RectIn(before), child->RectIn(after));
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Change([&] { m_AnchorMin = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Change([&] { m_AnchorMax = v; });
}

void RectTransform::SetPivot(Vector2 v) {
    Change([&] { m_Pivot = v; });
}

// Moves the position by as much as the pivot moves inside the rectangle: at width 100, pivot 0 to
// 0.5 shifts it by 50 while the left edge goes from 0 to -50, so the edge stays put.
void RectTransform::SetPivotWithoutMoving(Vector2 v) {
    const Vector2 size = rect().size();
    const Vector2 shift = Scale(v - m_Pivot, size);
    const Vector2 anchored = anchoredPosition() + shift;
    SetPivot(v);
    // The children keep their anchored positions in the unmoved rectangle, so they stay put too.
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeDelta(Vector2 s) {
    if (s == m_SizeDelta) return;
    Change([&] { m_SizeDelta = s; });
}

// Solves RectIn for the size delta: with a parent 200 wide and anchors 0 and 1, a size of 150
// needs -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parent = ParentRect();
    Vector2 delta = m_SizeDelta;
    if (axis == Axis::Horizontal)
        delta.x = size - parent.width * (m_AnchorMax.x - m_AnchorMin.x);
    else
        delta.y = size - parent.height * (m_AnchorMax.y - m_AnchorMin.y);
    SetSizeDelta(delta);
}

// Pins both anchors of one axis to the edge and leaves the other axis alone. All fields change
// together, so the children reflow once.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const Rect parent = ParentRect();
    const Rect before = RectIn(parent);
    Vector2 anchored = localPosition().xy() - ReferenceIn(parent);
    const Shape shape{m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta};
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool far = edge == Edge::Top || edge == Edge::Right;
    auto at = [vertical](Vector2& v) -> float& { return vertical ? v.y : v.x; };
    at(m_AnchorMin) = at(m_AnchorMax) = far ? 1.0f : 0.0f;
    at(m_SizeDelta) = size;
    const float pivot = at(m_Pivot);
    // For the right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60, which puts the
    // rectangle's right side 10 inside the parent's.
    at(anchored) = far ? -inset - size * (1 - pivot) : inset + size * pivot;
    if (!(shape == Shape{m_AnchorMin, m_AnchorMax, m_Pivot, m_SizeDelta})) ShapeChanged(shape);
    SetLocalXY(anchored + ReferenceIn(parent));
    Reflow(before, RectIn(parent));
}

// The order is bottom left, top left, top right, bottom right, with y pointing up.
std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

}  // namespace Engine::UI
