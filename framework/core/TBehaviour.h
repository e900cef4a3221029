#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/IDisposable.h"

namespace Tarsil::Core {

// Base of the framework's scene components. Disposal and destruction of the scene object are tied:
// disposing destroys the scene object at the end of the frame, and a scene object destroyed by the
// engine disposes the component. Either way DisposeSelf runs exactly once, and from the start of
// disposal on none of the component's listeners run.
class TBehaviour : public Engine::Component, public IDisposable {
public:
    void Dispose() final;
    bool IsDisposed() const { return m_IsDisposed; }
    bool IsSceneObjectDestroyed() const { return m_IsSceneObjectDestroyed; }

    // The component's scene object and transform, read once and cached while they are alive.
    std::shared_ptr<Engine::SceneObject> SceneObject();
    std::shared_ptr<Engine::Transform> transform();

    void OnDestroyed() final;

protected:
    virtual void DisposeSelf() {}

    std::shared_ptr<Engine::Transform> m_Transform;
    std::shared_ptr<Engine::SceneObject> m_SceneObject;

private:
    bool m_IsDisposing = false;
    bool m_IsDisposed = false;
    bool m_IsSceneObjectDestroyed = false;
};

}  // namespace Tarsil::Core
