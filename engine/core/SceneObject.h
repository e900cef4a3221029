#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Transform;

// A node of the scene: a name, an active flag, a transform (which holds the hierarchy) and
// components. The engine owns every scene object until it is destroyed.
class SceneObject : public Object {
public:
    // Creates a scene object in the active scene, under the given parent when there is one.
    static std::shared_ptr<SceneObject> Create(const std::string& name = "New Object",
                                               const std::shared_ptr<Transform>& parent = nullptr);
    // The same, with a transform of a derived kind (a rect transform for UI objects).
    template <typename TTransform>
    static std::shared_ptr<SceneObject> CreateWithTransform(
        const std::string& name = "New Object", const std::shared_ptr<Transform>& parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return CreateWith(name, parent, Make<TTransform>());
    }

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    bool activeSelf() const { return m_Active; }
    // Active itself and under active parents; kept up to date by every change that can alter it.
    bool activeInHierarchy() const { return !m_Destroyed && m_ActiveInHierarchy; }
    void SetActive(bool active);

    std::shared_ptr<Transform> transform() const { return m_Transform; }

    // The scene this object belongs to (its root's scene); 0 is the scene of kept-alive objects.
    int sceneHandle() const;

    bool IsDestroyed() const { return m_Destroyed; }

    template <typename T, typename... Args>
    std::shared_ptr<T> AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = Make<T>(std::forward<Args>(args)...);
        c->m_Hooks = FrameHook::OverriddenBy<T>();
        c->m_FrameCalls = FrameHook::CallsOf<T>();
        Attach(c);
        return c;
    }

    template <typename T>
    std::shared_ptr<T> GetComponent() const {
        for (const auto& c : m_Components)
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->IsDestroyed()) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponents() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& c : m_Components)
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }

    // Depth first, this object included; inactive objects only when asked for.
    template <typename T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const {
        std::shared_ptr<T> found;
        Visit(includeInactive, [&](const SceneObject& o) {
            if (!found) found = o.GetComponent<T>();
            return !found;
        });
        return found;
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<std::shared_ptr<T>> out;
        Visit(includeInactive, [&](const SceneObject& o) {
            for (auto& c : o.GetComponents<T>())
                out.push_back(c);
            return true;
        });
        return out;
    }

    template <typename T>
    std::shared_ptr<T> GetComponentInParent() const;

    std::vector<std::shared_ptr<Component>> components() const { return m_Components; }
    // Calls f on each live component in order, without copying the list (for the hot walks of the
    // UI); f must not add or remove components.
    template <typename F>
    void ForEachComponent(F&& f) const {
        for (const auto& c : m_Components)
            if (!c->IsDestroyed()) f(c);
    }

    // Asks for destruction at the end of the frame, with every component and child.
    void Destroy();

    // Keeps this object (a root) across scene loads.
    void KeepAcrossSceneLoads();

    // Tells the UI's layout that something of this object that it reads changed.
    void MarkLayoutChanged() const;

    // Finds the first live scene object with this name, roots first, then depth first.
    static std::shared_ptr<SceneObject> Find(const std::string& name);

private:
    friend class Runtime;
    friend class Transform;
    friend class PrefabDocument;

    static std::shared_ptr<SceneObject> CreateWith(const std::string& name,
                                                   const std::shared_ptr<Transform>& parent,
                                                   std::shared_ptr<Transform> transform);
    void Attach(const std::shared_ptr<Component>& c);
    // Adds a component without running OnCreate: a document's builder runs it once every field of
    // the document is bound.
    void AttachWithoutCreate(const std::shared_ptr<Component>& c);
    template <typename F>
    void Visit(bool includeInactive, F&& f) const;
    bool VisitImpl(bool includeInactive, const std::function<bool(const SceneObject&)>& f) const;
    // Recomputes the cached active state from the parent's, and that of the children when it changed.
    void RefreshActiveInHierarchy();

    std::string m_Name;
    bool m_Active = true;
    bool m_ActiveInHierarchy = true;  // this object and every ancestor active, their transforms alive
    bool m_Destroyed = false;
    bool m_DestroyRequested = false;
    int m_Scene = 1;
    size_t m_Slot = SIZE_MAX;  // its place in the engine's list of scene objects
    std::shared_ptr<Transform> m_Transform;
    std::vector<std::shared_ptr<Component>> m_Components;
};

template <typename F>
void SceneObject::Visit(bool includeInactive, F&& f) const {
    VisitImpl(includeInactive, std::function<bool(const SceneObject&)>(std::forward<F>(f)));
}

}  // namespace Engine

#include "engine/core/Transform.h"

namespace Engine {
template <typename T>
std::shared_ptr<T> SceneObject::GetComponentInParent() const {
    for (auto t = m_Transform; t; t = t->parent()) {
        auto o = t->sceneObject();
        if (!o) break;
        if (auto c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}
}  // namespace Engine
