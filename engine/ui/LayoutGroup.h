#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTracker.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

struct RectOffset {
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    int32_t horizontal() const { return left + right; }
    int32_t vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Base of the components that place their children. The UI lays them out once a frame, after
// everything else of the frame, parents before children, and at once on an immediate rebuild.
// Children that are inactive or ask to be ignored are left alone.
class LayoutGroup : public Component {
public:
    RectOffset padding() const { return m_Padding; }
    void SetPadding(RectOffset p) { SetLayoutField(*this, m_Padding, p); }
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor a) { SetLayoutField(*this, m_ChildAlignment, a); }

    // The sizes this group asks for itself along an axis, from its children.
    virtual float MinSize(Axis axis) const = 0;
    virtual float PreferredSize(Axis axis) const = 0;
    virtual float FlexibleSize(Axis axis) const { return 0; }
    // The three at once; groups that compute them together say so.
    virtual LayoutSizes Sizes(Axis axis) const {
        return {MinSize(axis), PreferredSize(axis), FlexibleSize(axis)};
    }
    // Places (and, where the group controls them, sizes) the children.
    virtual void SetLayout() = 0;

    std::shared_ptr<RectTransform> rectTransform() const;
    std::vector<std::shared_ptr<RectTransform>> rectChildren() const;

protected:
    float AlignmentOnAxis(Axis axis) const;
    // Where content of this size starts along the axis, padding and alignment counted.
    float StartOffset(Axis axis, float requiredWithoutPadding) const;
    // Puts a child at an inset from the left (horizontal) or top (vertical) edge, with a size, or
    // keeping its size when size is negative.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size = -1);

private:
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    LayoutTracker m_LayoutTracker{this};
};

}  // namespace Engine::UI
