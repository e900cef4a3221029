/*
 * Dispose and OnDestroyed lead into one teardown, and whichever comes first sets the flags that
 * turn the other into a no-op.
 */
#include "framework/core/TBehaviour.h"

#include "engine/core/Runtime.h"

namespace Tarsil::Core {

void TBehaviour::Dispose() {
    if (m_IsDisposed || m_IsDisposing) return;
    m_IsDisposing = true;
    CutListeners();
    // Holds a reference, so DisposeSelf may drop the last other owner while this object's flags
    // are still to be written.
    auto keep = weak_from_this().lock();
    DisposeSelf();
    m_IsDisposed = true;
    if (m_IsSceneObjectDestroyed) return;
    m_IsSceneObjectDestroyed = true;
    if (auto o = Component::sceneObject()) Engine::Runtime::Destroy(o);
}

void TBehaviour::OnDestroyed() {
    if (m_IsSceneObjectDestroyed) return;
    m_IsSceneObjectDestroyed = true;
    Dispose();
}

std::shared_ptr<Engine::SceneObject> TBehaviour::SceneObject() {
    if (!Engine::IsAlive(m_SceneObject)) m_SceneObject = Component::sceneObject();
    return m_SceneObject;
}

std::shared_ptr<Engine::Transform> TBehaviour::transform() {
    if (!Engine::IsAlive(m_Transform)) m_Transform = Component::transform();
    return m_Transform;
}

}  // namespace Tarsil::Core
