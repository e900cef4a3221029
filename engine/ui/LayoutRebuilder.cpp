#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FastCast.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutTracker.h"

namespace Engine::UI {
namespace {

const bool s_Registered = (LayoutRebuilder::EnsureFramePass(), true);

// The roots that the frame's pass lays out, kept for its room.
std::vector<const Transform*> s_RootsWithLayout;

// What a component does in the layout pass, by its class.
enum class Role : uint8_t { None, Sizer, Group };

// Worked out once per class: the pass asks it of every component of every object every frame,
// and most are neither sizers nor groups.
Role RoleOf(Component* c) {
    struct Slot {
        const std::type_info* type = nullptr;
        Role role = Role::None;
    };
    static thread_local Slot recent[32];
    static thread_local std::unordered_map<const std::type_info*, Role> roles;
    const std::type_info* type = &typeid(*c);
    Slot& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 31];
    if (slot.type == type) return slot.role;
    auto it = roles.find(type);
    if (it == roles.end()) {
        const Role role =
            FastCast<Canvas>(c) || FastCast<AspectRatioFitter>(c) || FastCast<ContentSizeFitter>(c)
                ? Role::Sizer
            : FastCast<LayoutGroup>(c) ? Role::Group
                                       : Role::None;
        it = roles.emplace(type, role).first;
    }
    slot = {type, it->second};
    return slot.role;
}

void Lay(const Transform& t) {
    auto o = t.sceneObject();
    if (!o || !o->activeInHierarchy()) return;
    // Sizing first (the canvas, the fitters), then the groups place the children.
    std::shared_ptr<LayoutGroup> group;
    std::vector<std::shared_ptr<Component>> sizers;
    o->ForEachComponent([&](const std::shared_ptr<Component>& c) {
        const Role role = RoleOf(c.get());
        if (role == Role::None || !c->enabled()) return;
        if (role == Role::Sizer)
            sizers.push_back(c);
        else if (!group)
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
    // Only roots that hold a layout component have anything to lay out; the others (the update
    // handles' root among them) are not walked.
    std::vector<const Transform*>& roots = s_RootsWithLayout;
    roots.clear();
    for (const LayoutTracker* tracker : LayoutTracker::Live()) {
        const Transform* t = tracker->owner()->transform().get();
        if (!t) continue;
        for (auto parent = t->parent(); parent; parent = parent->parent())
            t = parent.get();
        roots.push_back(t);
    }
    if (roots.empty()) return;
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (auto& root : Runtime::RootObjects())
        if (auto t = root->transform(); t && std::binary_search(roots.begin(), roots.end(), t.get())) Lay(*t);
}

}  // namespace Engine::UI
