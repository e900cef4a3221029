#include "framework/core/UpdateHandle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/core/DelayedCall.h"

namespace Tarsil::DelayedExecution {

uint32_t UpdateHandle::sz_CallID = 0;
std::shared_ptr<Engine::Transform> UpdateHandle::sz_UpdateHandleCollectionTransform;

namespace {
const Engine::RestoredOnReset s_Restored{UpdateHandle::sz_CallID,
                                         UpdateHandle::sz_UpdateHandleCollectionTransform};

// A handle whose calls all wait on seconds comes back to the frame phase this much before the
// first is due, and from then on checks it exactly each tick.
constexpr double kWakeEarlySeconds = 1e-3;
}  // namespace

UpdateHandle::UpdateHandle() {
    UseFrameHooks(0);  // nothing to do yet
    // A frame tick with one held listener reads the line of OnUpdate that holds it.
    FetchAheadFrom(&OnUpdate);
}

std::shared_ptr<UpdateHandle> UpdateHandle::Create(const std::string& identifier) {
    if (!Engine::IsAlive(sz_UpdateHandleCollectionTransform)) {
        auto collection = Engine::SceneObject::Create("[Update Handles]");
        collection->KeepAcrossSceneLoads();
        sz_UpdateHandleCollectionTransform = collection->transform();
    }
    auto object = Engine::SceneObject::Create("[UH] - " + identifier, sz_UpdateHandleCollectionTransform);
    return object->AddComponent<UpdateHandle>();
}

uint32_t UpdateHandle::GetUniqueCallID() {
    if (sz_CallID == std::numeric_limits<uint32_t>::max()) sz_CallID = 0;
    return ++sz_CallID;
}

std::shared_ptr<DelayedCall> UpdateHandle::NewCall() {
    auto call = Make<DelayedCall>(GetUniqueCallID(), Self());
    (*m_ActiveDC)[call->ID()] = call;
    return call;
}

uint32_t UpdateHandle::CallLaterSeconds(float seconds, std::function<void()> callback) {
    if (IsDisposed()) return UNSET_CALL_ID;
    auto call = NewCall();
    call->StartSeconds(seconds, std::move(callback));
    return call->ID();
}

uint32_t UpdateHandle::CallLaterEverySeconds(float intervalSeconds, std::function<void()> callback,
                                             uint32_t loops) {
    if (IsDisposed()) return UNSET_CALL_ID;
    auto call = NewCall();
    call->StartEverySeconds(intervalSeconds, std::move(callback), loops);
    return call->ID();
}

uint32_t UpdateHandle::CallLaterFrames(uint32_t frames, std::function<void()> callback) {
    if (IsDisposed()) return UNSET_CALL_ID;
    auto call = NewCall();
    call->StartFrames(frames, std::move(callback));
    return call->ID();
}

uint32_t UpdateHandle::CallLaterEveryFrames(uint32_t frames, std::function<void()> callback, uint32_t loops) {
    if (IsDisposed()) return UNSET_CALL_ID;
    auto call = NewCall();
    call->StartEveryFrames(frames, std::move(callback), loops);
    return call->ID();
}

void UpdateHandle::CancelCall(uint32_t id) {
    if (!m_ActiveDC) return;
    auto it = m_ActiveDC->find(id);
    if (it == m_ActiveDC->end()) return;
    auto call = it->second;
    call->Cancel();
}

void UpdateHandle::Forget(uint32_t id) {
    if (m_ActiveDC) m_ActiveDC->erase(id);
}

void UpdateHandle::AddTick(std::shared_ptr<DelayedCall> call, Engine::ListenerToken token,
                           bool countsFrames) {
    m_Ticks.push_back({std::move(call), token});
    if (countsFrames) ++m_FrameTicks;
    Wake();
}

void UpdateHandle::RemoveTick(Engine::ListenerToken token, bool countsFrames) {
    if (countsFrames) --m_FrameTicks;
    if (m_Raising > 0) {
        m_TicksRemoved = true;  // the raise in progress still holds it
        return;
    }
    std::erase_if(m_Ticks, [token](const Tick& t) { return t.token == token; });
}

void UpdateHandle::DropRemovedTicks() {
    m_TicksRemoved = false;
    std::erase_if(m_Ticks, [](const Tick& t) { return t.call->m_Token != t.token; });
}

uint8_t UpdateHandle::NeededHooks() const {
    uint8_t hooks = 0;
    if (!m_Ticks.empty() || OnPreUpdate.HasListeners() || OnUpdate.HasListeners())
        hooks |= Engine::FrameHook::Frame;
    if (OnAfterUpdate.HasListeners()) hooks |= Engine::FrameHook::LateFrame;
    if (OnFixedStepUpdate.HasListeners()) hooks |= Engine::FrameHook::FixedStep;
    return hooks;
}

bool UpdateHandle::Alone() const {
    return m_Ticks.empty() && OnUpdate.SlotLive() && !OnPreUpdate.HasListeners() &&
           !OnUpdate.Base::HasListeners();
}

void UpdateHandle::Wake() {
    OnUpdate.SetAlone(Alone());
    if (IsDisposed()) return;
    const uint8_t used = usedFrameHooks();
    const uint8_t hooks = used | NeededHooks();
    if (hooks != used) UseFrameHooks(hooks);
}

// The calls' tick handlers run among the listeners as if they were listeners themselves: in the
// order added, on a snapshot taken when the raise starts.
[[gnu::noinline]] void UpdateHandle::RaiseUpdate() {
    if (m_Ticks.empty()) {
        if (OnUpdate.HasListeners()) OnUpdate.Invoke(this);
        return;
    }
    ++m_Raising;
    struct Done {
        UpdateHandle& handle;
        ~Done() {
            if (--handle.m_Raising == 0 && handle.m_TicksRemoved) handle.DropRemovedTicks();
        }
    } done{*this};
    const size_t count = m_Ticks.size();
    size_t next = 0;
    auto tickUpTo = [&](Engine::ListenerToken token) {
        while (next < count && m_Ticks[next].token < token) {
            DelayedCall* call = m_Ticks[next++].call.get();  // held by the list until the raise ends
            call->Tick();
        }
    };
    if (OnUpdate.HasListeners()) OnUpdate.InvokeInterleaved(this, tickUpTo);
    tickUpTo(std::numeric_limits<Engine::ListenerToken>::max());
}

void UpdateHandle::Settle() {
    if (IsDisposed() || m_FrameTicks > 0 || OnPreUpdate.HasListeners() || OnUpdate.HasListeners()) return;
    if (m_Ticks.empty()) {
        UseFrameHooks(usedFrameHooks() & static_cast<uint8_t>(~Engine::FrameHook::Frame));
        return;
    }
    double due = std::numeric_limits<double>::infinity();
    for (const Tick& t : m_Ticks) {
        const DelayedCall& call = *t.call;  // a seconds call: frame calls keep the handle awake
        due = std::min(due, call.m_StartTime + static_cast<double>(call.m_Seconds));
    }
    // Not before the first frame whose real time reaches the wake-up, which is safely before the
    // first frame at which a call's exact check can pass. A call that can never be due (an
    // infinite or undefined delay) never wakes the handle.
    const double wake = due - kWakeEarlySeconds;
    constexpr double kNever = 9.0e9;  // seconds; beyond the engine's clock
    if (!(wake < kNever)) {
        SleepUntil(std::numeric_limits<int64_t>::max());
        return;
    }
    if (wake <= Engine::Time::realtimeSinceStartup()) return;
    SleepUntil(static_cast<int64_t>(std::floor(wake * 1e9)));
}

// A handle's one plain listener, with no other listener or call, is called straight (the common
// case), outside the general raise and its frame.
[[gnu::always_inline]] inline void UpdateHandle::FrameTick() {
    HandleEvent& e = OnUpdate;
    // Counts the call's raise, and tells from the sign whether the listener is alone.
    if (++e.m_Gate >= 0) [[unlikely]] {
        UncountedFullFrame();
        return;
    }
    try {
        e.m_Slot();
    } catch (...) {
        EndHeldCall();
        throw;
    }
    // Nothing was added or removed meanwhile: the listener keeps the handle in the frame phase.
    if (--e.m_Gate < 0) [[likely]]
        return;
    if (AfterHeldCall()) Settle();
}

void UpdateHandle::OnFrame() {
    FrameTick();
}

const Engine::FrameEntry* UpdateHandle::OnFrameRun(const Engine::FrameEntry* first, Engine::FrameRun& run) {
    return run.Each(first, [](Engine::Component& c) { static_cast<UpdateHandle&>(c).FrameTick(); });
}

[[gnu::noinline]] bool UpdateHandle::EndHeldCall() {
    --OnUpdate.m_Gate;
    return AfterHeldCall();
}

[[gnu::noinline]] bool UpdateHandle::AfterHeldCall() {
    HandleEvent& e = OnUpdate;
    if (e.SlotRaises() == 0 && e.m_SlotRemoved) e.DropSlot();
    // Still held, the listener keeps the handle in the frame phase: nothing to settle.
    return !e.SlotLive();
}

[[gnu::noinline]] void UpdateHandle::UncountedFullFrame() {
    --OnUpdate.m_Gate;
    FullFrame();
}

void UpdateHandle::FullFrame() {
    if (OnPreUpdate.HasListeners()) OnPreUpdate.Invoke(this);
    HandleEvent& e = OnUpdate;
    if (m_Ticks.empty() && e.SlotLive() && !e.Base::HasListeners()) {
        ++e.m_Gate;
        bool settle;
        try {
            e.m_Slot();
        } catch (...) {
            EndHeldCall();
            throw;
        }
        settle = EndHeldCall();
        e.SetAlone(Alone());
        if (!settle) return;
    } else {
        RaiseUpdate();
        e.SetAlone(Alone());
    }
    Settle();
}

void UpdateHandle::OnLateFrame() {
    if (OnAfterUpdate.HasListeners()) OnAfterUpdate.Invoke(this);
    if (!OnAfterUpdate.HasListeners())
        UseFrameHooks(usedFrameHooks() & static_cast<uint8_t>(~Engine::FrameHook::LateFrame));
}

void UpdateHandle::OnFixedStep() {
    if (OnFixedStepUpdate.HasListeners()) OnFixedStepUpdate.Invoke(this);
    if (!OnFixedStepUpdate.HasListeners())
        UseFrameHooks(usedFrameHooks() & static_cast<uint8_t>(~Engine::FrameHook::FixedStep));
}

void UpdateHandle::DisposeSelf() {
    OnPreUpdate.Clear();
    OnUpdate.Clear();
    OnAfterUpdate.Clear();
    OnFixedStepUpdate.Clear();
    if (m_ActiveDC) {
        std::vector<std::shared_ptr<DelayedCall>> calls;
        for (auto& [id, call] : *m_ActiveDC)
            calls.push_back(call);
        for (auto& call : calls)
            call->Cancel();
        m_ActiveDC.reset();
    }
    if (m_Raising > 0) {
        m_TicksRemoved = true;
    } else {
        m_Ticks.clear();
    }
    m_FrameTicks = 0;
    UseFrameHooks(0);
    TBehaviour::DisposeSelf();
}

}  // namespace Tarsil::DelayedExecution
