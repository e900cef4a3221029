#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/TBehaviour.h"

namespace Tarsil::DelayedExecution {

class DelayedCall;

// A per-owner source of frame ticks and timer of delayed calls. Each handle lives on a scene object
// of its own under "[Update Handles]", which is kept across scene loads; disposing the handle
// cancels every call it runs. Call ids are unique across all handles; 0 means no call.
class UpdateHandle : public Core::TBehaviour {
public:
    static constexpr uint32_t UNSET_CALL_ID = 0;
    static constexpr uint32_t FIRST_CALL_ID = 1;

    // The last id given out, shared by all handles.
    static uint32_t sz_CallID;
    static std::shared_ptr<Engine::Transform> sz_UpdateHandleCollectionTransform;

    static std::shared_ptr<UpdateHandle> Create(const std::string& identifier);
    static uint32_t GetUniqueCallID();

    Engine::Event<> OnPreUpdate;
    Engine::Event<> OnUpdate;
    Engine::Event<> OnAfterUpdate;
    Engine::Event<> OnFixedStepUpdate;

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

    std::optional<std::map<uint32_t, std::shared_ptr<DelayedCall>>> m_ActiveDC{std::in_place};
};

}  // namespace Tarsil::DelayedExecution
