#pragma once

#include <cstdint>

namespace Engine {

// The engine's clocks. Real time is unscaled; scaled time follows timeScale. All of them advance
// only when a frame runs, by the delta the host (the executable, a test) hands to the frame.
class Time {
public:
    static double realtimeSinceStartup();
    static double unscaledTime() { return realtimeSinceStartup(); }
    static double time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static uint64_t frameCount();
};

}  // namespace Engine
