#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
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

// The rect transforms marked since the last pass, and the ones the pass is working through.
// Transforms that outlive the lists at the program's exit (held by statics) leave them alone.
constinit bool s_ListsGone = false;
struct MarkLists {
    // noted: the ones the running pass changed, with what it found.
    std::vector<RectTransform*> marked, taken, noted;
    ~MarkLists() { s_ListsGone = true; }
};
MarkLists& Lists() {
    static MarkLists lists;
    return lists;
}

constinit bool s_MarkedOnly = true;
constinit bool s_InPass = false;
constinit size_t s_SubtreesLaid = 0;
// The screen the last pass laid the canvases out for.
constinit int32_t s_ScreenWidth = -1, s_ScreenHeight = -1;
constinit float s_ScreenDpi = -1;

const OnEngineReset s_Reset{[] {
    s_MarkedOnly = true;
    s_SubtreesLaid = 0;
    s_ScreenWidth = s_ScreenHeight = -1;
    s_ScreenDpi = -1;
}};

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

// The first enabled layout group of the object, the one the pass lets place its children.
bool HasGroup(const Transform& t) {
    auto o = t.sceneObject();
    if (!o) return false;
    bool found = false;
    o->ForEachComponent([&](const std::shared_ptr<Component>& c) {
        if (!found && c->enabled() && RoleOf(c.get()) == Role::Group) found = true;
    });
    return found;
}

bool HasAspectFitter(const Transform& t) {
    auto o = t.sceneObject();
    if (!o) return false;
    bool found = false;
    o->ForEachComponent([&](const std::shared_ptr<Component>& c) {
        if (!found && c->enabled() && FastCast<AspectRatioFitter>(c.get())) found = true;
    });
    return found;
}

// The subtree a mark lays out: a change of an object's own settings reaches its subtree and, up
// through parents that are groups (which read their children's sizes, places and active states),
// theirs; a move alone matters only to a group that places the object or to its own aspect fitter.
// None when the transform has gone.
const Transform* LayoutRootOf(const RectTransform& t, uint8_t what) {
    if (!t.sceneObject()) return nullptr;
    std::shared_ptr<Transform> keep;
    const Transform* root = &t;
    if (what == LayoutChange::Position) {
        keep = t.parent();
        if (!keep || !HasGroup(*keep)) return HasAspectFitter(t) ? &t : nullptr;
        root = keep.get();
    }
    for (auto p = root->parent(); p && HasGroup(*p); p = p->parent()) {
        keep = p;
        root = p.get();
    }
    return root;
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

void LayoutRebuilder::MarkLayoutForRebuild(const std::shared_ptr<RectTransform>& root) {
    if (root) root->MarkLayoutChanged();
}

void LayoutRebuilder::List(RectTransform& rect) {
    if (!s_ListsGone) Lists().marked.push_back(&rect);
}

void LayoutRebuilder::Unlist(RectTransform& rect) {
    if (s_ListsGone) return;
    auto& lists = Lists();
    if (rect.m_LayoutListed) std::erase(lists.marked, &rect);
    if (rect.m_PassNoted) std::erase(lists.noted, &rect);
    // A transform that goes while the pass lays out leaves its place taken by none.
    std::replace(lists.taken.begin(), lists.taken.end(), &rect, static_cast<RectTransform*>(nullptr));
}

bool LayoutRebuilder::InPass() {
    return s_InPass;
}

void LayoutRebuilder::NoteForPass(RectTransform& rect) {
    if (!s_ListsGone) Lists().noted.push_back(&rect);
}

void LayoutRebuilder::SetMarkedOnly(bool on) {
    s_MarkedOnly = on;
}

size_t LayoutRebuilder::subtreesLaid() {
    return s_SubtreesLaid;
}

void LayoutRebuilder::EnsureFramePass() {
    static const int system = Runtime::AddSystem(FramePhase::UILayout, [] {
        if (s_MarkedOnly) {
            LayoutRebuilder::LayoutMarked();
        } else {
            LayoutRebuilder::LayoutAll();
            // The marks still go, so that switching back starts from a clean list.
            for (RectTransform* rect : Lists().marked) {
                rect->m_LayoutMarks = 0;
                rect->m_LayoutListed = false;
            }
            Lists().marked.clear();
        }
    });
    (void)system;
}

void LayoutRebuilder::LayoutMarked() {
    // A new screen size (or density) reaches every canvas through its scaler.
    if (Screen::width() != s_ScreenWidth || Screen::height() != s_ScreenHeight ||
        Screen::dpi() != s_ScreenDpi) {
        s_ScreenWidth = Screen::width();
        s_ScreenHeight = Screen::height();
        s_ScreenDpi = Screen::dpi();
        for (const LayoutTracker* tracker : LayoutTracker::Live())
            if (FastCast<Canvas>(tracker->owner()))
                if (auto t = tracker->owner()->transform()) t->MarkLayoutChanged();
    }
    auto& lists = Lists();
    s_SubtreesLaid = 0;
    if (lists.marked.empty()) return;
    // What the pass changes marks for the next pass, on the emptied list.
    std::swap(lists.marked, lists.taken);
    std::vector<const Transform*>& roots = s_RootsWithLayout;
    roots.clear();
    for (RectTransform* rect : lists.taken) {
        const uint8_t what = rect->m_LayoutMarks;
        rect->m_LayoutMarks = 0;
        rect->m_LayoutListed = false;
        if (const Transform* root = LayoutRootOf(*rect, what)) roots.push_back(root);
    }
    lists.taken.clear();
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    // A subtree inside another one is laid out with it. The subtrees stay alive while they lay out.
    std::vector<std::shared_ptr<Transform>> keep;
    for (const Transform* t : roots) {
        bool inside = false;
        for (auto p = t->parent(); p && !inside; p = p->parent())
            inside = std::binary_search(roots.begin(), roots.end(), p.get());
        if (!inside)
            if (auto shared = const_cast<Transform*>(t)->SharedAs<Transform>())
                keep.push_back(std::move(shared));
    }
    s_InPass = true;
    for (auto& t : keep)
        Lay(*t);
    s_InPass = false;
    s_SubtreesLaid = keep.size();
    // A rectangle the pass changed and then put back as it was (a fitter and the group above it
    // that both size it) leaves the next pass nothing to do; one it changed for good, or whose
    // object changed otherwise, is laid out again.
    bool dropped = false;
    for (RectTransform* rect : lists.noted) {
        rect->m_PassNoted = false;
        if (rect->m_LayoutListed && !(rect->m_LayoutMarks & LayoutChange::Other) && rect->UnchangedInPass()) {
            rect->m_LayoutMarks = 0;
            rect->m_LayoutListed = false;
            dropped = true;
        }
    }
    lists.noted.clear();
    if (dropped) std::erase_if(lists.marked, [](const RectTransform* rect) { return !rect->m_LayoutListed; });
}

void LayoutRebuilder::LayoutAll() {
    // Only roots that hold a layout component have anything to lay out; the others (the update
    // handles' root among them) are not walked.
    std::vector<const Transform*>& roots = s_RootsWithLayout;
    roots.clear();
    s_SubtreesLaid = 0;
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
    s_SubtreesLaid = roots.size();
    for (auto& root : Runtime::RootObjects())
        if (auto t = root->transform(); t && std::binary_search(roots.begin(), roots.end(), t.get())) Lay(*t);
}

}  // namespace Engine::UI
