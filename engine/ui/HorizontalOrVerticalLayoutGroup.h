#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

// Children in a row or a column, spaced apart. When the group controls the children's size along
// an axis it sizes them between their minimum and preferred sizes and shares out the room left by
// their flexible sizes (at least 1 each when it forces them to expand); otherwise they keep their
// size and only move.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float s) { SetLayoutField(*this, m_Spacing, s); }
    bool childControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool v) { SetLayoutField(*this, m_ChildControlWidth, v); }
    bool childControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool v) { SetLayoutField(*this, m_ChildControlHeight, v); }
    bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool v) { SetLayoutField(*this, m_ChildForceExpandWidth, v); }
    bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool v) { SetLayoutField(*this, m_ChildForceExpandHeight, v); }
    bool reverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool v) { SetLayoutField(*this, m_ReverseArrangement, v); }

    float MinSize(Axis axis) const override { return Sizes(axis).min; }
    float PreferredSize(Axis axis) const override { return Sizes(axis).preferred; }
    float FlexibleSize(Axis axis) const override { return Sizes(axis).flexible; }
    LayoutSizes Sizes(Axis axis) const override;
    void SetLayout() override;

    // A column rather than a row.
    virtual bool isVertical() const = 0;

private:
    LayoutSizes ChildSizes(const RectTransform& child, Axis axis) const;
    LayoutSizes Totals(Axis axis, const std::vector<LayoutSizes>& children) const;
    void SetAlongAxis(Axis axis);

    float m_Spacing = 0;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ReverseArrangement = false;
};

}  // namespace Engine::UI
