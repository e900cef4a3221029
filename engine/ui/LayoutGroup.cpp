/*
 * Supplies the geometry that layout groups share. rectChildren picks the children that take part,
 * StartOffset turns the content's total size into a first position, and SetChildAlongAxis writes a
 * position as an inset from the left or top edge. Nothing is cached, so each call reads the
 * current hierarchy and rectangle.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/FastCast.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"

namespace Engine::UI {

std::shared_ptr<RectTransform> LayoutGroup::rectTransform() const {
    return std::dynamic_pointer_cast<RectTransform>(transform());
}

std::vector<std::shared_ptr<RectTransform>> LayoutGroup::rectChildren() const {
    std::vector<std::shared_ptr<RectTransform>> out;
    auto t = transform();
    if (!t) return out;
    for (size_t i = 0; i < t->childCount(); ++i) {
        auto any = t->GetChild(i);
        if (!FastCast<RectTransform>(any.get())) continue;
        auto child = std::static_pointer_cast<RectTransform>(any);
        auto o = child->sceneObject();
        if (!o || !o->activeInHierarchy()) continue;
        // A disabled layout element has no say here, so its child still takes part.
        bool ignored = false;
        o->ForEachComponent([&](const std::shared_ptr<Component>& c) {
            if (auto* e = FastCast<LayoutElement>(c.get()); e && e->enabled() && e->ignoreLayout())
                ignored = true;
        });
        if (!ignored) out.push_back(child);
    }
    return out;
}

// Relies on TextAnchor's order, three to a row: MiddleRight is 5, so 5 % 3 gives 1 across and 5 /
// 3 gives 0.5 down.
float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    const int a = static_cast<int>(m_ChildAlignment);
    return axis == Axis::Horizontal ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Width 100, padding 10 on each side and centred content of 40 give 10 + (100 - 60) * 0.5 = 30.
// Content too big for the room makes the difference negative, so centred content starts before the
// padding.
float LayoutGroup::StartOffset(Axis axis, float requiredWithoutPadding) const {
    auto rt = rectTransform();
    const bool h = axis == Axis::Horizontal;
    const float required =
        requiredWithoutPadding + static_cast<float>(h ? m_Padding.horizontal() : m_Padding.vertical());
    const float available = rt ? (h ? rt->rect().width : rt->rect().height) : 0;
    return static_cast<float>(h ? m_Padding.left : m_Padding.top) +
           (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    const bool h = axis == Axis::Horizontal;
    if (size < 0) size = h ? child.rect().width : child.rect().height;
    child.SetInsetAndSizeFromParentEdge(h ? Edge::Left : Edge::Top, pos, size);
}

}  // namespace Engine::UI
