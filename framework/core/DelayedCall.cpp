#include "framework/core/DelayedCall.h"

#include "engine/core/Time.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::DelayedExecution {

namespace {
template <typename F>
struct ScopeExit {
    F f;
    ~ScopeExit() { f(); }
};
template <typename F>
ScopeExit(F) -> ScopeExit<F>;
}  // namespace

DelayedCall::DelayedCall(uint32_t id, const std::shared_ptr<UpdateHandle>& handle)
    : m_ID(id), m_UpdateHandle(handle) {}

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
    // The tick handler takes its token from the listeners' counter, so that it keeps its place
    // among the handle's OnUpdate listeners.
    m_Token = Engine::Detail::NextListenerToken();
    h->AddTick(SharedAs<DelayedCall>(), m_Token, CountsFrames());
}

void DelayedCall::Unhook() {
    if (auto h = LiveHandle(); h && m_Token) h->RemoveTick(m_Token, CountsFrames());
    m_Token = 0;
}

void DelayedCall::RunOnce() {
    auto keep = SharedAs<DelayedCall>();
    m_Ended = true;
    Unhook();
    auto callback = std::move(m_Callback);
    m_Callback = nullptr;
    // The call leaves the handle even when its callback throws; the callback may also have
    // disposed the handle that runs it.
    ScopeExit forget{[this] {
        if (auto h = LiveHandle()) h->Forget(m_ID);
    }};
    if (callback) callback();
}

void DelayedCall::RunRepeating() {
    auto keep = SharedAs<DelayedCall>();
    // The run counts even when the callback throws, so a counted call still ends.
    ScopeExit count{[this] {
        if (m_Ended || m_Loops == 0) return;
        if (--m_Loops == 0) {
            m_Ended = true;
            m_Callback = nullptr;
            if (auto h = LiveHandle()) {
                Unhook();
                h->Forget(m_ID);
            }
        }
    }};
    if (m_Callback) {
        auto callback = m_Callback;  // the callback may cancel this call
        callback();
    }
}

void DelayedCall::Cancel() {
    auto keep = weak_from_this().lock();
    m_Ended = true;
    if (auto h = LiveHandle()) {
        Unhook();
        h->Forget(m_ID);
    }
    m_UpdateHandle.reset();
    m_Callback = nullptr;
}

}  // namespace Tarsil::DelayedExecution
