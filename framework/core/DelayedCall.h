#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "framework/core/IDisposable.h"

namespace Tarsil::DelayedExecution {

class UpdateHandle;

// One scheduled call of an update handle: once or repeating, counted in seconds of real time or in
// frame ticks. Disposing it cancels it.
class DelayedCall : public Engine::Object, public Core::IDisposable {
public:
    DelayedCall(uint32_t id, const std::shared_ptr<UpdateHandle>& handle);

    uint32_t ID() const { return m_ID; }

    void StartSeconds(float seconds, std::function<void()> callback);
    void StartEverySeconds(float seconds, std::function<void()> callback, uint32_t loops);
    void StartFrames(uint32_t frames, std::function<void()> callback);
    void StartEveryFrames(uint32_t frames, std::function<void()> callback, uint32_t loops);

    void Cancel();
    void Dispose() override { Cancel(); }

private:
    friend class UpdateHandle;

    enum class Kind { Seconds, EverySeconds, Frames, EveryFrames };

    void Hook(Kind kind);
    void Unhook();
    // The check of one tick, on the call's own data.
    void Tick();
    bool CountsFrames() const { return m_Kind == Kind::Frames || m_Kind == Kind::EveryFrames; }
    void RunOnce();
    void RunRepeating();
    std::shared_ptr<UpdateHandle> LiveHandle() const;

    uint32_t m_ID;
    float m_Seconds = 0;
    std::function<void()> m_Callback;
    double m_StartTime = 0;  // real time since start-up at which the current wait began
    uint32_t m_Frames = 0;
    uint32_t m_InitialFrames = 0;
    uint32_t m_Loops = 0;
    Kind m_Kind = Kind::Seconds;
    bool m_Ended = false;  // ran its last time or cancelled
    Engine::ListenerToken m_Token = 0;
    std::weak_ptr<UpdateHandle> m_UpdateHandle;
};

inline void DelayedCall::Tick() {
    // A call cancelled or ended during this tick still receives it, and does nothing.
    if (m_Ended) return;
    switch (m_Kind) {
        case Kind::Seconds:
            if (Engine::Time::realtimeSinceStartup() - m_StartTime >= m_Seconds) RunOnce();
            break;
        case Kind::EverySeconds:
            if (Engine::Time::realtimeSinceStartup() - m_StartTime >= m_Seconds) {
                // Advance by the interval, not to now: after a gap the call catches up one run a tick.
                m_StartTime += m_Seconds;
                RunRepeating();
            }
            break;
        case Kind::Frames:
            if (--m_Frames == 0) RunOnce();
            break;
        case Kind::EveryFrames:
            if (--m_Frames == 0) {
                m_Frames = m_InitialFrames;
                RunRepeating();
            }
            break;
    }
}

}  // namespace Tarsil::DelayedExecution
