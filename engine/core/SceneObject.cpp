/*
 * Builds scene objects around their transform, attaches components, and keeps each object's cached
 * active state in step with its ancestors. The hierarchy itself lives in the transforms, so
 * activity, scene membership and searches go through m_Transform. Activity spreads downwards
 * through RefreshActiveInHierarchy, whereas the scene is read upwards, from the root. Find and the
 * header's child queries share one depth-first walk, VisitImpl.
 */
#include "engine/core/SceneObject.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace Engine {

std::shared_ptr<SceneObject> SceneObject::Create(const std::string& name,
                                                 const std::shared_ptr<Transform>& parent) {
    return CreateWith(name, parent, Make<Transform>());
}

std::shared_ptr<SceneObject> SceneObject::CreateWith(const std::string& name,
                                                     const std::shared_ptr<Transform>& parent,
                                                     std::shared_ptr<Transform> transform) {
    auto o = Make<SceneObject>();
    o->m_Name = name;
    o->m_Scene = SceneManager::activeSceneHandle();
    o->m_Transform = std::move(transform);
    // The owner links must stand before the refresh and SetParent below, which read them: without
    // m_OwnerObject the object would count as inactive.
    o->m_Transform->m_Owner = o;
    o->m_Transform->m_OwnerObject = o.get();
    o->m_Transform->m_ObjectActive = true;
    o->m_Components.push_back(o->m_Transform);
    Runtime::Register(o);
    o->RefreshActiveInHierarchy();
    if (parent) o->m_Transform->SetParent(parent, false);
    o->m_Transform->MarkLayoutChanged();
    return o;
}

void SceneObject::SetActive(bool active) {
    if (active == m_Active) return;
    m_Active = active;
    RefreshActiveInHierarchy();
}

// A destroyed transform (the first component to go when its object is destroyed) has no owner, so
// from then on its object and everything under it read as inactive.
void SceneObject::RefreshActiveInHierarchy() {
    const Transform* t = m_Transform.get();
    if (!t) return;
    const Transform* p = t->m_Parent;
    const bool active =
        t->m_OwnerObject && m_Active && (!p || (p->m_OwnerObject && p->m_OwnerObject->m_ActiveInHierarchy));
    // An unchanged result ends the walk, because it alters nothing for the descendants: activating
    // a parent whose child is itself switched off stops at that child. The new flag is stored
    // before the children are visited, since they read it.
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    if (active) Runtime::NoteMayBegin();
    m_Transform->MarkLayoutChanged();
    for (const auto& c : m_Components) {
        c->m_ObjectActive = active;
        if (c->m_Listed) Runtime::Restate(*c);
    }
    for (Transform* child : t->m_Children)
        if (child->m_OwnerObject) child->m_OwnerObject->RefreshActiveInHierarchy();
}

int SceneObject::sceneHandle() const {
    // The root's m_Scene decides, so keeping a root carries its whole subtree; the object's own
    // value is the fallback for a root without an owner.
    auto r = m_Transform->root();
    auto o = r ? r->m_Owner.lock() : nullptr;
    return o ? o->m_Scene : m_Scene;
}

void SceneObject::Attach(const std::shared_ptr<Component>& c) {
    AttachWithoutCreate(c);
    Runtime::GuardedWithTag([this] { return fmt::format("[Engine] OnCreate on '{}'", m_Name); },
                            [&c] { c->OnCreate(); });
}

void SceneObject::AttachWithoutCreate(const std::shared_ptr<Component>& c) {
    if (m_Destroyed)
        throw std::logic_error("[Engine] cannot add a component to destroyed object '" + m_Name + "'");
    c->m_Owner = std::static_pointer_cast<SceneObject>(weak_from_this().lock());
    c->m_OwnerObject = this;
    c->m_ObjectActive = m_ActiveInHierarchy;
    m_Components.push_back(c);
    Runtime::Register(c);
    MarkLayoutChanged();
}

void SceneObject::MarkLayoutChanged() const {
    if (m_Transform) m_Transform->MarkLayoutChanged();
}

void SceneObject::Destroy() {
    Runtime::Destroy(SharedAs<SceneObject>());
}

void SceneObject::KeepAcrossSceneLoads() {
    if (m_Transform->m_Parent) {
        Log::Warning("[Engine] only root objects are kept across scene loads: '" + m_Name + "'");
        return;
    }
    // A single load in ProcessPendingLoads spares scene 0, and the descendants follow through
    // sceneHandle.
    m_Scene = 0;
}

std::shared_ptr<SceneObject> SceneObject::Find(const std::string& name) {
    auto roots = Runtime::RootObjects();
    // Inactive objects are not found. All roots are compared first, so a root named B wins over a
    // B nested under an earlier root.
    for (auto& r : roots)
        if (r->activeInHierarchy() && r->m_Name == name) return r;
    for (auto& r : roots) {
        std::shared_ptr<SceneObject> found;
        r->Visit(false, [&](const SceneObject& o) {
            if (o.m_Name == name)
                found = std::const_pointer_cast<SceneObject>(
                    std::static_pointer_cast<const SceneObject>(o.shared_from_this()));
            return !found;
        });
        if (found) return found;
    }
    return nullptr;
}

// False stops the whole walk; a destroyed or skipped inactive object returns true, which passes
// over its subtree and goes on with its siblings.
bool SceneObject::VisitImpl(bool includeInactive, const std::function<bool(const SceneObject&)>& f) const {
    if (m_Destroyed) return true;
    if (!includeInactive && !activeInHierarchy()) return true;
    if (!f(*this)) return false;
    // A copy, so that f can change the child list without invalidating this loop.
    auto children = m_Transform->m_Children;
    for (Transform* t : children) {
        auto o = t->m_Owner.lock();
        if (o && !o->VisitImpl(includeInactive, f)) return false;
    }
    return true;
}

}  // namespace Engine
