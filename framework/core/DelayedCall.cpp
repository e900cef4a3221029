#include "framework/core/DelayedCall.h"

#include "engine/core/Time.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::DelayedExecution {

DelayedCall::DelayedCall(uint32_t id, const std::shared_ptr<UpdateHandle>& handle) : m_ID(id), m_UpdateHandle(handle) {}

std::shared_ptr<UpdateHandle> DelayedCall::LiveHandle() const {
    auto h = m_UpdateHandle.lock();
    return (h && !h->IsDisposed()) ? h : nullptr;
}

void DelayedCall::StartSeconds(float seconds, std::function<void()> callback) {
    m_Seconds = seconds;
    m_Callback = std::move(callback);
    m_StartTime = Engine::Time::realtimeSinceStartup();
    Hook(Kind::Seconds);
}

void DelayedCall::StartEverySeconds(float seconds, std::function<void()> callback, uint32_t loops) {
    m_Seconds = seconds;
    m_Callback = std::move(callback);
    m_Loops = loops;
    m_StartTime = Engine::Time::realtimeSinceStartup();
    Hook(Kind::EverySeconds);
}

void DelayedCall::StartFrames(uint32_t frames, std::function<void()> callback) {
    // 0 frames would count down through the whole unsigned range; it means the next tick.
    m_Frames = frames == 0 ? 1 : frames;
    m_Callback = std::move(callback);
    Hook(Kind::Frames);
}

void DelayedCall::StartEveryFrames(uint32_t frames, std::function<void()> callback, uint32_t loops) {
    m_Frames = m_InitialFrames = frames == 0 ? 1 : frames;
    m_Callback = std::move(callback);
    m_Loops = loops;
    Hook(Kind::EveryFrames);
}

void DelayedCall::Hook(Kind kind) {
    m_Kind = kind;
    auto h = LiveHandle();
    if (!h) return;
    std::weak_ptr<DelayedCall> weak = SharedAs<DelayedCall>();
    m_Token = h->OnUpdate.Add([weak] {
        if (auto self = weak.lock()) self->Tick();
    });
}

void DelayedCall::Unhook() {
    if (auto h = LiveHandle(); h && m_Token) h->OnUpdate.Remove(m_Token);
    m_Token = 0;
}

void DelayedCall::Tick() {
    // A call cancelled during this tick still receives it, and does nothing.
    if (!m_Callback) return;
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

void DelayedCall::RunOnce() {
    auto keep = SharedAs<DelayedCall>();
    Unhook();
    auto callback = std::move(m_Callback);
    m_Callback = nullptr;
    if (callback) callback();
    // The callback may have disposed the handle that runs it.
    if (auto h = LiveHandle()) h->Forget(m_ID);
}

void DelayedCall::RunRepeating() {
    auto keep = SharedAs<DelayedCall>();
    if (m_Callback) {
        auto callback = m_Callback;  // the callback may cancel this call
        callback();
    }
    if (m_Loops == 0) return;
    if (--m_Loops == 0) {
        m_Callback = nullptr;
        if (auto h = LiveHandle()) {
            Unhook();
            h->Forget(m_ID);
        }
    }
}

void DelayedCall::Cancel() {
    auto keep = weak_from_this().lock();
    if (auto h = LiveHandle()) {
        Unhook();
        h->Forget(m_ID);
    }
    m_UpdateHandle.reset();
    m_Callback = nullptr;
}

}  // namespace Tarsil::DelayedExecution
