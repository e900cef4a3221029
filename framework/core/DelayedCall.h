#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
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
    void Tick();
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

}  // namespace Tarsil::DelayedExecution
