#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {
namespace {

const int s_System = Runtime::AddSystem(FramePhase::UILayout, [] { LayoutRebuilder::LayoutAll(); });

void Lay(const Transform& t) {
    auto o = t.sceneObject();
    if (!o || !o->activeInHierarchy()) return;
    for (auto& c : o->components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        if (auto canvas = dynamic_cast<Canvas*>(c.get()))
            canvas->UpdateRootRect();
        else if (auto fitter = dynamic_cast<AspectRatioFitter*>(c.get()))
            fitter->SetLayout();
        else if (auto sizer = dynamic_cast<ContentSizeFitter*>(c.get()))
            sizer->SetLayout();
    }
    for (auto& g : o->GetComponents<LayoutGroup>())
        if (g->enabled()) g->SetLayout();
    for (size_t i = 0; i < t.childCount(); ++i)
        Lay(*t.GetChild(i));
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(const std::shared_ptr<RectTransform>& root) {
    if (root) Lay(*root);
}

void LayoutRebuilder::LayoutAll() {
    for (auto& root : Runtime::RootObjects())
        if (auto t = root->transform()) Lay(*t);
}

}  // namespace Engine::UI
