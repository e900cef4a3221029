/*
 * Lays children out in a row or a column, treating each axis either as the one they follow or as
 * the one across it. ChildSizes gives each child's minimum, preferred and flexible sizes; Totals
 * combines them for the group's own size, and SetAlongAxis uses the same figures to place the
 * children, so measuring and placing agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace Engine::UI {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
    const bool h = axis == Axis::Horizontal;
    const bool control = h ? m_ChildControlWidth : m_ChildControlHeight;
    const bool expand = h ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    LayoutSizes s;
    // A child whose size is not controlled reports its current size as both minimum and preferred,
    // so it is never squeezed in the totals.
    if (!control)
        s.min = s.preferred = h ? child.rect().width : child.rect().height;
    else
        s = LayoutUtility::GetSizes(child, axis);
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Sizes(Axis axis) const {
    std::vector<LayoutSizes> sizes;
    for (auto& c : rectChildren())
        sizes.push_back(ChildSizes(*c, axis));
    return Totals(axis, sizes);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Totals(Axis axis,
                                                    const std::vector<LayoutSizes>& children) const {
    const bool h = axis == Axis::Horizontal;
    const float pad = static_cast<float>(h ? padding().horizontal() : padding().vertical());
    // True for the width of a column or the height of a row, where children overlap in extent and
    // the largest one counts; on the other axis their sizes add up.
    const bool across = isVertical() == h;
    LayoutSizes total{pad, pad, 0};
    for (const LayoutSizes& s : children) {
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + m_Spacing;
            total.preferred += s.preferred + m_Spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop adds a gap for each child, one too many. Three children of 50 with gaps of 10 and
    // padding of 20 come to 20 + 180 - 10 = 190.
    if (!across && !children.empty()) {
        total.min -= m_Spacing;
        total.preferred -= m_Spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetAlongAxis(Axis axis) {
    auto rt = rectTransform();
    if (!rt) return;
    const bool h = axis == Axis::Horizontal;
    const float size = h ? rt->rect().width : rt->rect().height;
    const bool control = h ? m_ChildControlWidth : m_ChildControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool across = isVertical() == h;
    auto children = rectChildren();
    // Reverses the local list only. It has to happen before the sizes are gathered, since both
    // lists are read by the same index.
    if (m_ReverseArrangement) std::reverse(children.begin(), children.end());
    std::vector<LayoutSizes> sizes;
    sizes.reserve(children.size());
    for (auto& c : children)
        sizes.push_back(ChildSizes(*c, axis));

    if (across) {
        const float inner = size - static_cast<float>(h ? padding().horizontal() : padding().vertical());
        for (size_t i = 0; i < children.size(); ++i) {
            auto& c = children[i];
            const LayoutSizes& s = sizes[i];
            // A flexible child may fill the inner span, while others stop at their preferred size:
            // with 180 inside a size of 200, a child of minimum 20 and preferred 50 gets 180 or
            // 50.
            const float required =
                std::clamp(inner, s.min, s.flexible > 0 ? size : std::max(s.min, s.preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required);
            } else {
                // The child keeps its own size and is aligned in its slot: 50 in a slot of 180 at
                // alignment 0.5 moves by 65.
                const float own = h ? c->rect().width : c->rect().height;
                SetChildAlongAxis(*c, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    const LayoutSizes total = Totals(axis, sizes);
    float pos = static_cast<float>(h ? padding().left : padding().top);
    float flexibleMultiplier = 0;
    const float surplus = size - total.preferred;
    // Room beyond the preferred total goes to flexible children by weight, or, if there are none,
    // shifts the whole run by the alignment. A surplus of 100 over weights 1 and 3 adds 25 and 75.
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - static_cast<float>(h ? padding().horizontal()
                                                                           : padding().vertical()));
        else
            flexibleMultiplier = surplus / total.flexible;
    }
    // Share of the way from minimum to preferred: a size of 150 between totals of 100 and 200
    // gives 0.5, so a child of 40 to 80 gets 60. Below the total minimum it stays 0 and the
    // children run past the end. Equal totals skip the division by zero.
    float lerp = 0;
    if (total.min != total.preferred)
        lerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (size_t i = 0; i < children.size(); ++i) {
        auto& c = children[i];
        const LayoutSizes& s = sizes[i];
        float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize);
        } else {
            const float own = h ? c->rect().width : c->rect().height;
            SetChildAlongAxis(*c, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + m_Spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // Widths go first because a child's height can depend on its width, as the row count of a
    // flexible grid does.
    SetAlongAxis(Axis::Horizontal);
    SetAlongAxis(Axis::Vertical);
}

}  // namespace Engine::UI
