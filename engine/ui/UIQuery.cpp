/*
 * Both searches start from the runtime's root objects in order. A path search compares names only,
 * so it also reaches hidden objects, while a label search walks just the active, unfaded part of
 * the tree and ranks what it meets.
 */
#include "engine/ui/UIQuery.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {
namespace {

bool FadedOut(const SceneObject& o) {
    for (auto& g : o.GetComponents<CanvasGroup>())
        if (g->enabled() && g->alpha() <= 0) return true;
    return false;
}

// Visits the active objects that no canvas group hides, parents first.
template <typename F>
void Walk(const SceneObject& o, F&& visit) {
    // Returning here prunes the whole subtree, so one faded group also hides the descendants that
    // have no group of their own.
    if (!o.activeInHierarchy() || FadedOut(o)) return;
    visit(o);
    auto t = o.transform();
    for (size_t i = 0; i < t->childCount(); ++i)
        if (auto child = t->GetChild(i)->sceneObject()) Walk(*child, visit);
}

}  // namespace

std::shared_ptr<SceneObject> UIQuery::Find(const std::string& path) {
    const size_t slash = path.find('/');
    // For "Canvas/Panel/OkButton" the root name is "Canvas" and the rest "Panel/OkButton"; without
    // a slash the whole path is the root name.
    const std::string rootName = path.substr(0, slash);
    for (auto& root : Runtime::RootObjects()) {
        if (root->name() != rootName) continue;
        if (slash == std::string::npos) return root;
        // A miss does not end the search, since a later root may have the same name and hold the
        // rest of the path.
        if (auto t = root->transform()->Find(path.substr(slash + 1))) return t->sceneObject();
    }
    return nullptr;
}

std::shared_ptr<SceneObject> UIQuery::FindByLabel(const std::string& text) {
    std::shared_ptr<SceneObject> interactable, disabled, plain;
    for (auto& root : Runtime::RootObjects()) {
        Walk(*root, [&](const SceneObject& o) {
            // The walk cannot be stopped from inside, so once the best kind of match is found the
            // remaining visits do nothing.
            if (interactable) return;
            auto label = o.GetComponent<Label>();
            if (!label || !label->enabled() || label->text() != text) return;
            auto selectable = o.GetComponentInParent<Selectable>();
            if (!selectable) {
                if (!plain) plain = label->sceneObject();
            } else if (selectable->IsInteractable()) {
                interactable = selectable->sceneObject();
            } else if (!disabled) {
                disabled = selectable->sceneObject();
            }
        });
        if (interactable) return interactable;
    }
    return disabled ? disabled : plain;
}

std::string UIQuery::PathOf(const SceneObject& object) {
    std::string path = object.name();
    for (auto t = object.transform()->parent(); t; t = t->parent())
        if (auto o = t->sceneObject()) path = o->name() + "/" + path;
    return path;
}

}  // namespace Engine::UI
