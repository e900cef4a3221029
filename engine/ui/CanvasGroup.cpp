#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Engine::UI {
namespace {

// Calls f on each enabled group from the object up, until a group that ignores its parents; stops
// early when f returns false.
template <typename F>
void Walk(const SceneObject& object, F f) {
    for (auto t = object.transform(); t; t = t->parent()) {
        auto o = t->sceneObject();
        if (!o) break;
        for (auto& g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            if (g->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
    float a = 1;
    Walk(object, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
    bool ok = true;
    Walk(object, [&](const CanvasGroup& g) { return ok = g.interactable(); });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool ok = true;
    Walk(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts(); });
    return ok;
}

}  // namespace Engine::UI
