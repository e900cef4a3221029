#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace Engine {

class SceneObject;
class Transform;

// Base of everything that lives on a scene object. The engine calls the hooks on the main thread:
// OnCreate when the component is added, OnBegin before its first frame (once it is active), then
// OnFixedStep, OnFrame and OnLateFrame while it is active and enabled, and OnDestroyed when it is
// destroyed (at the end of the frame in which destruction was asked for).
class Component : public Object {
public:
    ~Component() override = default;

    // The scene object this component is on; none once destroyed.
    std::shared_ptr<SceneObject> sceneObject() const;
    std::shared_ptr<Transform> transform() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool isActiveAndEnabled() const;

    // True once the engine has destroyed this component (the engine's null test).
    bool IsDestroyed() const { return m_Destroyed; }

    virtual void OnCreate() {}
    virtual void OnBegin() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Runtime;
    friend class Transform;

    std::weak_ptr<SceneObject> m_Owner;
    SceneObject* m_OwnerObject = nullptr;  // not owning; cleared when the component is destroyed
    bool m_Enabled = true;
    bool m_Begun = false;
    bool m_Destroyed = false;
    bool m_DestroyRequested = false;
    uint64_t m_Order = 0;
};

// The engine's null test: none, or destroyed.
template <typename T>
bool IsAlive(const std::shared_ptr<T>& p) {
    if (!p) return false;
    if constexpr (requires { p->IsDestroyed(); }) {
        return !p->IsDestroyed();
    } else {
        return true;
    }
}

}  // namespace Engine
