/*
 * Keeps the play state, the counters and the particle list of an emitter without simulating
 * anything. Play, Stop, Pause and Clear hand a small change to ForEach, which applies it to one
 * system or to those found under its scene object. Emit and SetParticles act on this system only.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Engine {

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // A system that has no scene object has no children to search, so it is the only one changed.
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
        // A system that is stopped or already paused keeps its state, so pausing a whole tree does
        // not turn its stopped systems into paused ones.
        if (p.m_Playing) {
            p.m_Playing = false;
            p.m_Paused = true;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.m_Emitted = 0;
        p.m_Particles.clear();
    });
}

void ParticleSystem::Emit(int32_t count) {
    if (count <= 0) return;
    // Counts what was asked for, not what fitted: with 990 of 1000 particles live, Emit(25) adds
    // 25 here but only 10 to the list.
    m_Emitted += count;
    const auto room =
        std::max<int64_t>(0, int64_t{m_Main.maxParticles} - static_cast<int64_t>(m_Particles.size()));
    m_Particles.resize(m_Particles.size() + static_cast<size_t>(std::min<int64_t>(room, count)));
}

int32_t ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    const size_t n = std::min(buffer.size(), m_Particles.size());
    std::copy_n(m_Particles.begin(), n, buffer.begin());
    return static_cast<int32_t>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int32_t count) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. The list never grows here.
    const size_t n = std::min({buffer.size(), m_Particles.size(), static_cast<size_t>(std::max(0, count))});
    std::copy_n(buffer.begin(), n, m_Particles.begin());
}

void ParticleSystem::OnBegin() {
    // The play count also rules out a system that was played and stopped before this call, so it
    // is not started again.
    if (m_Main.playOnAwake && !m_Playing && m_PlayCount == 0) {
        m_Playing = true;
        ++m_PlayCount;
    }
}

}  // namespace Engine
