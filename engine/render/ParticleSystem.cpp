#include "engine/render/ParticleSystem.h"

#include "engine/core/SceneObject.h"

namespace Engine {

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    auto o = sceneObject();
    if (!o) return f(*this);
    for (auto& p : o->GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.m_Playing = true;
        p.m_Paused = false;
        ++p.m_PlayCount;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.m_Playing = false;
        p.m_Paused = false;
        ++p.m_StopCount;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.m_Playing) {
            p.m_Playing = false;
            p.m_Paused = true;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.m_Emitted = 0; });
}

void ParticleSystem::Emit(int32_t count) {
    if (count > 0) m_Emitted += count;
}

void ParticleSystem::OnBegin() {
    if (m_Main.playOnAwake && !m_Playing && m_PlayCount == 0) {
        m_Playing = true;
        ++m_PlayCount;
    }
}

}  // namespace Engine
