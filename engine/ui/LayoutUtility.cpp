/*
 * Works out the sizes an object asks for along one axis by scanning its enabled components once.
 * Values set on layout elements win field by field, and the gaps are filled from a single other
 * source: the group, else the image, else the label. A group's sizes may come from its children,
 * so a query can descend the hierarchy. The single-size getters run the whole query and keep one
 * field.
 */
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/FastCast.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {
LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, Axis axis) {
    LayoutSizes out;
    auto o = rect.sceneObject();
    if (!o) return out;
    const bool h = axis == Axis::Horizontal;
    // Negative means not set yet, matching the layout element's own convention, so 0 is a real
    // request that overrides the fallback.
    float min = -1, preferred = -1, flexible = -1;
    LayoutGroup* group = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;
    o->ForEachComponent([&](const std::shared_ptr<Component>& c) {
        if (!c->enabled()) return;
        if (auto* e = FastCast<LayoutElement>(c.get())) {
            // Each field is settled by the first element with a non-negative value, so two
            // elements on one object can each supply part of the answer.
            if (min < 0) min = h ? e->minWidth() : e->minHeight();
            if (preferred < 0) preferred = h ? e->preferredWidth() : e->preferredHeight();
            if (flexible < 0) flexible = h ? e->flexibleWidth() : e->flexibleHeight();
        } else if (auto* g = FastCast<LayoutGroup>(c.get())) {
            if (!group) group = g;
        } else if (auto* i = FastCast<Image>(c.get())) {
            if (!image) image = i;
        } else if (auto* l = FastCast<Label>(c.get())) {
            if (!label) label = l;
        }
    });
    LayoutSizes own;
    if (group) {
        // A group hides the image and label on its object even when it asks for 0.
        own = group->Sizes(axis);
    } else if (image && image->sprite() &&
               (image->type() == ImageType::Simple || image->type() == ImageType::Filled)) {
        const Vector2 size = image->nativeSize();
        own.preferred = h ? size.x : size.y;
    } else if (label) {
        const Vector2 size = label->preferredSize();
        own.preferred = h ? size.x : size.y;
    }
    out.min = min >= 0 ? min : own.min;
    // An element's minimum of 50 over a label's preferred 30 gives 50, so callers can rely on
    // preferred never being below min.
    out.preferred = std::max(out.min, preferred >= 0 ? preferred : own.preferred);
    out.flexible = flexible >= 0 ? flexible : own.flexible;
    return out;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return GetSizes(rect, axis).min;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    return GetSizes(rect, axis).preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return GetSizes(rect, axis).flexible;
}

}  // namespace Engine::UI
