#pragma once

#include <vector>

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine {

enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge, Rectangle };

// A particle emitter. Nothing is drawn, so it keeps its settings and what was asked of it: playing
// or stopped, and how many particles were emitted by hand.
class ParticleSystem : public Component {
public:
    struct MainModule {
        Color startColor = Color::white();
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        float duration = 5;
        // Seconds between Play and the first particle.
        float startDelay = 0;
        bool loop = true;
        bool playOnAwake = true;
        int32_t maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1;
        float angle = 25;
        Vector3 scale = Vector3::one();
    };

    // A live particle: only where it is, since nothing moves or draws them.
    struct Particle {
        Vector3 position;
    };

    MainModule& main() { return m_Main; }
    EmissionModule& emission() { return m_Emission; }
    ShapeModule& shape() { return m_Shape; }

    Color startColor() const { return m_Main.startColor; }
    void SetStartColor(Color c) { m_Main.startColor = c; }
    bool playOnAwake() const { return m_Main.playOnAwake; }
    void SetPlayOnAwake(bool value) { m_Main.playOnAwake = value; }
    bool loop() const { return m_Main.loop; }
    void SetLoop(bool value) { m_Main.loop = value; }
    float rateOverTime() const { return m_Emission.rateOverTime; }
    void SetRateOverTime(float value) { m_Emission.rateOverTime = value; }
    bool emissionEnabled() const { return m_Emission.enabled; }
    void SetEmissionEnabled(bool value) { m_Emission.enabled = value; }

    // Children's systems are played and stopped with their parent's unless asked otherwise.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Adds live particles at the origin, up to the main module's maximum.
    void Emit(int32_t count);
    int32_t particleCount() const { return static_cast<int32_t>(m_Particles.size()); }
    // Copies the live particles into the buffer (as many as fit); returns how many were copied.
    int32_t GetParticles(std::vector<Particle>& buffer) const;
    // Replaces the first count live particles with the buffer's.
    void SetParticles(const std::vector<Particle>& buffer, int32_t count);

    bool isPlaying() const { return m_Playing; }
    bool isPaused() const { return m_Paused; }
    bool isStopped() const { return !m_Playing && !m_Paused; }
    int32_t playCount() const { return m_PlayCount; }
    int32_t stopCount() const { return m_StopCount; }
    int32_t emittedCount() const { return m_Emitted; }

    void OnBegin() override;

private:
    template <typename F>
    void ForEach(bool withChildren, F f);

    MainModule m_Main;
    EmissionModule m_Emission;
    ShapeModule m_Shape;
    bool m_Playing = false;
    bool m_Paused = false;
    int32_t m_PlayCount = 0;
    int32_t m_StopCount = 0;
    int32_t m_Emitted = 0;
    std::vector<Particle> m_Particles;
};

}  // namespace Engine
