#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::DelayedExecution {

class DelayedCall;

// A per-owner source of frame ticks and timer of delayed calls. Each handle lives on a scene object
// of its own under "[Update Handles]", which is kept across scene loads; disposing the handle
// cancels every call it runs. Call ids are unique across all handles; 0 means no call.
//
// A handle is in the engine's frame phases only while it has work there: listeners, or calls. One
// whose calls all wait on seconds leaves the frame phase until shortly before the first is due.
class UpdateHandle : public Core::TBehaviour {
    // A call's tick handler on OnUpdate: it runs among the event's listeners in the order of the
    // tokens, and is removed when the call unhooks it.
    struct Tick {
        std::shared_ptr<DelayedCall> call;
        Engine::ListenerToken token;
    };

    // What a frame tick reads comes first, beside the events.
    std::vector<Tick> m_Ticks;  // in the order they were added
    int m_Raising = 0;          // OnUpdate is being raised: removed ticks stay until it ends
    int m_FrameTicks = 0;       // ticks of calls counted in frames, which need every tick
    bool m_TicksRemoved = false;

public:
    // An event of the handle: adding a listener puts the handle back to work.
    class HandleEvent : public Engine::Event<> {
    public:
        template <typename... A>
        Engine::ListenerToken Add(A&&... args) {
            const Engine::ListenerToken token = Engine::Event<>::Add(std::forward<A>(args)...);
            m_Handle.Wake();
            return token;
        }

    private:
        friend class UpdateHandle;
        explicit HandleEvent(UpdateHandle& handle) : m_Handle(handle) {}
        UpdateHandle& m_Handle;  // the handle this event is a member of
    };

    UpdateHandle();

    static constexpr uint32_t UNSET_CALL_ID = 0;
    static constexpr uint32_t FIRST_CALL_ID = 1;

    // The last id given out, shared by all handles.
    static uint32_t sz_CallID;
    static std::shared_ptr<Engine::Transform> sz_UpdateHandleCollectionTransform;

    static std::shared_ptr<UpdateHandle> Create(const std::string& identifier);
    static uint32_t GetUniqueCallID();

    HandleEvent OnPreUpdate{*this};
    HandleEvent OnUpdate{*this};
    HandleEvent OnAfterUpdate{*this};
    HandleEvent OnFixedStepUpdate{*this};

    template <typename F>
    std::shared_ptr<UpdateHandle> AddOnPreUpdateCallback(F&& f) {
        OnPreUpdate.Add(std::forward<F>(f));
        return Self();
    }
    template <typename F>
    std::shared_ptr<UpdateHandle> AddOnUpdateCallback(F&& f) {
        OnUpdate.Add(std::forward<F>(f));
        return Self();
    }
    template <typename F>
    std::shared_ptr<UpdateHandle> AddOnAfterUpdateCallback(F&& f) {
        OnAfterUpdate.Add(std::forward<F>(f));
        return Self();
    }
    template <typename F>
    std::shared_ptr<UpdateHandle> AddOnFixedStepUpdateCallback(F&& f) {
        OnFixedStepUpdate.Add(std::forward<F>(f));
        return Self();
    }

    uint32_t CallLaterSeconds(float seconds, std::function<void()> callback);
    // loops = 0 repeats without end.
    uint32_t CallLaterEverySeconds(float intervalSeconds, std::function<void()> callback, uint32_t loops);
    // A frame count of 0 runs on the next tick, like 1.
    uint32_t CallLaterFrames(uint32_t frames, std::function<void()> callback);
    uint32_t CallLaterEveryFrames(uint32_t frames, std::function<void()> callback, uint32_t loops);
    void CancelCall(uint32_t id);

    // The number of calls scheduled and not yet ended.
    size_t ActiveCallCount() const { return m_ActiveDC ? m_ActiveDC->size() : 0; }

    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;

protected:
    void DisposeSelf() override;

private:
    friend class DelayedCall;

    std::shared_ptr<UpdateHandle> Self() { return SharedAs<UpdateHandle>(); }
    std::shared_ptr<DelayedCall> NewCall();
    void Forget(uint32_t id);
    void AddTick(std::shared_ptr<DelayedCall> call, Engine::ListenerToken token, bool countsFrames);
    void RemoveTick(Engine::ListenerToken token, bool countsFrames);
    void RaiseUpdate();
    void DropRemovedTicks();
    // The frame hooks the handle has work in now.
    uint8_t NeededHooks() const;
    // Takes up the hooks it now has work in.
    void Wake();
    // After its frame tick: out of the frame phase when it has nothing to do there, or until
    // shortly before its first call is due when all its calls wait on seconds.
    void Settle();

    std::optional<std::map<uint32_t, std::shared_ptr<DelayedCall>>> m_ActiveDC{std::in_place};
};

}  // namespace Tarsil::DelayedExecution
