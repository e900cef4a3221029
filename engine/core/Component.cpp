/*
 * Answers queries about a component's owner and state, and passes changes that concern the frame
 * walk on to Runtime.
 */
#include "engine/core/Component.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

std::shared_ptr<SceneObject> Component::sceneObject() const {
    // Others may still hold a destroyed object, so a successful lock alone does not mean it is
    // alive.
    auto o = m_Owner.lock();
    return (o && !o->IsDestroyed()) ? o : nullptr;
}

std::shared_ptr<Transform> Component::transform() const {
    auto o = sceneObject();
    return o ? o->transform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    // When no phase lists the component, no list entry holds a copy of its state to refresh.
    if (m_Listed) Runtime::Restate(*this);
    if (enabled && !m_Begun) Runtime::NoteMayBegin();
    // The layout reads which components of an object are enabled.
    if (m_OwnerObject) m_OwnerObject->MarkLayoutChanged();
}

bool Component::isActiveAndEnabled() const {
    return m_Enabled && !m_Destroyed && m_OwnerObject && m_OwnerObject->activeInHierarchy();
}

void Component::UseFrameHooks(uint8_t hooks) {
    Runtime::UseFrameHooks(*this, hooks & FrameHook::All);
}

void Component::SleepUntil(int64_t realtimeNs) {
    Runtime::SleepUntil(*this, realtimeNs);
}

void Component::FetchAheadFrom(const void* data) {
    // Counted from the Component base and kept in 16 bits: data before the base or more than 65535
    // bytes past it throws.
    const auto offset = static_cast<const char*>(data) - reinterpret_cast<const char*>(this);
    if (offset < 0 || offset > UINT16_MAX)
        throw std::logic_error("[Engine] fetch-ahead data outside its component");
    m_AheadOffset = static_cast<uint16_t>(offset);
}

}  // namespace Engine
