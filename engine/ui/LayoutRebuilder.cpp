#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FastCast.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {
namespace {

const bool s_Registered = (LayoutRebuilder::EnsureFramePass(), true);

void Lay(const Transform& t) {
    auto o = t.sceneObject();
    if (!o || !o->activeInHierarchy()) return;
    // Sizing first (the canvas, the fitters), then the groups place the children.
    std::shared_ptr<LayoutGroup> group;
    std::vector<std::shared_ptr<Component>> sizers;
    o->ForEachComponent([&](const std::shared_ptr<Component>& c) {
        if (!c->enabled()) return;
        if (FastCast<Canvas>(c.get()) || FastCast<AspectRatioFitter>(c.get()) ||
            FastCast<ContentSizeFitter>(c.get()))
            sizers.push_back(c);
        else if (!group && FastCast<LayoutGroup>(c.get()))
            group = std::static_pointer_cast<LayoutGroup>(c);
    });
    for (auto& c : sizers) {
        if (auto canvas = FastCast<Canvas>(c.get()))
            canvas->UpdateRootRect();
        else if (auto fitter = FastCast<AspectRatioFitter>(c.get()))
            fitter->SetLayout();
        else if (auto sizer = FastCast<ContentSizeFitter>(c.get()))
            sizer->SetLayout();
    }
    if (group) group->SetLayout();
    for (size_t i = 0; i < t.childCount(); ++i)
        Lay(*t.GetChild(i));
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(const std::shared_ptr<RectTransform>& root) {
    if (root) Lay(*root);
}

void LayoutRebuilder::EnsureFramePass() {
    static const int system = Runtime::AddSystem(FramePhase::UILayout, [] { LayoutRebuilder::LayoutAll(); });
    (void)system;
}

void LayoutRebuilder::LayoutAll() {
    for (auto& root : Runtime::RootObjects())
        if (auto t = root->transform()) Lay(*t);
}

}  // namespace Engine::UI
