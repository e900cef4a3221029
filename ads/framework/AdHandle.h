#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/framework/IAdHandle.h"
#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Tarsil::Ads::Handle {

// The state machine every ad handle shares: the guards on each call, the load time-out, the
// automatic show after a load, the log lines and the order of events. A network's handle adds the
// four hooks (load, show, time-out, unit name) and reports through CompleteLoad, CompleteShow,
// Expire and SetReward.
//
// The handle's timer object is made when it first needs one and released once the handle has
// reached ShowComplete, Error or Timeout and that change's events have run, so a long run keeps
// no timer per used-up ad.
class AdHandle : public Core::TAbstractDisposable, public IAdHandle {
public:
    // The delay and outcome of simulated completions.
    static float DEBUG_EDITOR_LOAD_TIME;
    static float DEBUG_EDITOR_SHOW_TIME;
    static bool DEBUG_EDITOR_LOAD_SUCCESS;
    static bool DEBUG_EDITOR_SHOW_SUCCESS;

    AdHandle();
    ~AdHandle() override;

    Engine::Event<>& OnLoadSuccess() final { return m_OnLoadSuccess; }
    Engine::Event<>& OnLoadFailure() final { return m_OnLoadFailure; }
    Engine::Event<>& OnShowStart() final { return m_OnShowStart; }
    Engine::Event<>& OnShowSuccess() final { return m_OnShowSuccess; }
    Engine::Event<>& OnShowFailure() final { return m_OnShowFailure; }
    Engine::Event<>& OnExpire() final { return m_OnExpire; }
    Engine::Event<>& OnTimeout() final { return m_OnTimeout; }

    const std::shared_ptr<RewardedVideoDataVO>& Reward() const final { return m_Reward; }
    bool AutoShow() const final { return m_AutoShow; }
    void SetAutoShow(bool value) final { m_AutoShow = value; }
    AdHandleState CurrentState() const final { return m_CurrentState; }
    const std::string& NetworkKey() const final { return m_NetworkKey; }

    void Load(float adLoadTimeout) final;
    void Show() final;

    // "[Class] Name='unit', Network='key', State='state'".
    std::string ToString() const;

protected:
    virtual void InternalLoad() = 0;
    virtual void InternalShow() = 0;
    // The load timed out: stop listening to the network, so that no late result arrives.
    virtual void InternalTimeout() = 0;
    // Cancels the subclass's own delayed calls before the timer object goes.
    virtual void InternalDisposeUpdateHandle() {}

    void CompleteLoad(bool success);
    void CompleteShow(bool success);
    void Expire();
    void SetReward(float amount, const std::string& type);
    bool HadError() const { return static_cast<int32_t>(m_CurrentState) < 0; }
    void Log(const std::string& message);

    void SetNetworkKey(std::string value) { m_NetworkKey = std::move(value); }
    void SetCurrentState(AdHandleState value) { m_CurrentState = value; }

    void DispatchLoadSuccess();
    void DispatchLoadFailure();
    void DispatchShowStart();
    void DispatchShowSuccess();
    void DispatchShowFailure();
    void DispatchExpire();
    void DispatchTimeout();

    void DebugCompleteLoad(float delay, bool success);
    void DebugCompleteShow(float delay, bool success);

    // The handle's timer object, made on first need; none once the handle is disposed.
    const std::shared_ptr<DelayedExecution::UpdateHandle>& GetUpdateHandle();
    // Whether the timer object exists now (without making it).
    bool HasUpdateHandle() const { return m_UpdateHandle != nullptr; }
    // Cancels the pending calls and releases the timer object.
    void DisposeUpdateHandle();

    void DisposeSelf() override;

private:
    void StartTimeout(float adLoadTimeout);
    void ClearTimeout();
    void HandleAdTimeout();
    // Releases the timer once the handle can do nothing more on its own.
    void ReleaseTimerIfFinished();
    std::string ClassName() const;

    Engine::Event<> m_OnLoadSuccess;
    Engine::Event<> m_OnLoadFailure;
    Engine::Event<> m_OnShowStart;
    Engine::Event<> m_OnShowSuccess;
    Engine::Event<> m_OnShowFailure;
    Engine::Event<> m_OnExpire;
    Engine::Event<> m_OnTimeout;
    std::shared_ptr<RewardedVideoDataVO> m_Reward;
    bool m_AutoShow = false;
    AdHandleState m_CurrentState = AdHandleState::Idle;
    std::string m_NetworkKey = "unspecified";
    std::shared_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
    uint32_t m_AdTimeout = 0;
    bool m_LogEnabled = true;
    uint32_t m_DebugCall = 0;
    mutable std::string m_ClassName;
};

}  // namespace Tarsil::Ads::Handle
