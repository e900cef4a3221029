#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {
namespace {

enum class Kind { Min, Preferred, Flexible };

float ElementValue(const LayoutElement& e, Axis axis, Kind kind) {
    const bool h = axis == Axis::Horizontal;
    switch (kind) {
        case Kind::Min:
            return h ? e.minWidth() : e.minHeight();
        case Kind::Preferred:
            return h ? e.preferredWidth() : e.preferredHeight();
        default:
            return h ? e.flexibleWidth() : e.flexibleHeight();
    }
}

float Compute(const RectTransform& rect, Axis axis, Kind kind) {
    auto o = rect.sceneObject();
    if (!o) return 0;
    for (auto& e : o->GetComponents<LayoutElement>()) {
        if (!e->enabled()) continue;
        const float v = ElementValue(*e, axis, kind);
        if (v >= 0) return v;
    }
    if (auto g = o->GetComponent<LayoutGroup>(); g && g->enabled()) {
        switch (kind) {
            case Kind::Min:
                return g->MinSize(axis);
            case Kind::Preferred:
                return g->PreferredSize(axis);
            default:
                return g->FlexibleSize(axis);
        }
    }
    if (kind != Kind::Preferred) return 0;
    const bool h = axis == Axis::Horizontal;
    if (auto img = o->GetComponent<Image>();
        img && img->enabled() && img->sprite() &&
        (img->type() == ImageType::Simple || img->type() == ImageType::Filled)) {
        const Vector2 s = img->nativeSize();
        return h ? s.x : s.y;
    }
    if (auto label = o->GetComponent<Label>(); label && label->enabled()) {
        const Vector2 s = label->preferredSize();
        return h ? s.x : s.y;
    }
    return 0;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    return Compute(rect, axis, Kind::Min);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    return std::max(Compute(rect, axis, Kind::Min), Compute(rect, axis, Kind::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return Compute(rect, axis, Kind::Flexible);
}

}  // namespace Engine::UI
