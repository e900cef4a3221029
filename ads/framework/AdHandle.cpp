/*
 * Moves one ad from Idle through Loading, LoadComplete and Showing to ShowComplete, with Error and
 * Timeout as the failed ends. Callers drive it with Load and Show, and the subclass answers
 * through CompleteLoad and CompleteShow, either at once inside its hook or later. These four check
 * m_CurrentState first, and a new state is set before its event goes out, so a handler that calls
 * back in meets the state the event reports. One timer object carries both the load time-out and
 * the simulated completions.
 */
#include "ads/framework/AdHandle.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <typeinfo>

#include "ads/framework/RewardedVideoDataVO.h"
#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Ads::Handle {

std::string ToString(AdHandleState state) {
    switch (state) {
        case AdHandleState::Timeout:
            return "Timeout";
        case AdHandleState::Error:
            return "Error";
        case AdHandleState::Idle:
            return "Idle";
        case AdHandleState::Loading:
            return "Loading";
        case AdHandleState::LoadComplete:
            return "LoadComplete";
        case AdHandleState::Showing:
            return "Showing";
        case AdHandleState::ShowComplete:
            return "ShowComplete";
    }
    // Reached only by a value outside the enumerators, which is printed as its number.
    return std::to_string(static_cast<int32_t>(state));
}

// Static and writable, so a change applies to every handle that reads them afterwards.
float AdHandle::DEBUG_EDITOR_LOAD_TIME = 5;
float AdHandle::DEBUG_EDITOR_SHOW_TIME = 5;
bool AdHandle::DEBUG_EDITOR_LOAD_SUCCESS = true;
bool AdHandle::DEBUG_EDITOR_SHOW_SUCCESS = true;

// Starts with a zero-amount reward, so Reward() has an object to return before the network calls
// SetReward.
AdHandle::AdHandle() : m_Reward(Make<RewardedVideoDataVO>(0.0f, "no_reward")) {}

// During destruction a virtual call no longer reaches the subclass, so the timer is disposed
// directly and not through DisposeUpdateHandle with its hook.
AdHandle::~AdHandle() {
    // A handle let go while it still waits (a network that never answered) takes its timer along.
    if (auto timer = std::move(m_UpdateHandle)) timer->Dispose();
}

// --- Calls of the callers ------------------------------------------------------------------------

void AdHandle::Load(float adLoadTimeout) {
    // An owner may drop the handle from an outcome handler; it lives until this call returns.
    const auto keepAlive = weak_from_this().lock();
    switch (m_CurrentState) {
        case AdHandleState::Timeout:
        case AdHandleState::Error:
            // A failed handle does not try again: it repeats the failure event, and a new attempt
            // needs a new handle.
            Log("Load: (Error)");
            DispatchLoadFailure();
            return;
        case AdHandleState::Showing:
        case AdHandleState::ShowComplete:
            Log("Load: (Error Already Showing/Shown)");
            DispatchLoadFailure();
            return;
        case AdHandleState::LoadComplete:
            Log("Load: (Already Called)");
            // The ad is already there, so a caller that asks late still gets its success event.
            DispatchLoadSuccess();
            return;
        case AdHandleState::Loading:
            Log("Load: (Already Called)");
            return;
        case AdHandleState::Idle:
            Log("Load:");
            // The state changes before the hook runs, because InternalLoad may call CompleteLoad
            // at once; setting it afterwards would overwrite that result with Loading.
            m_CurrentState = AdHandleState::Loading;
            InternalLoad();
            StartTimeout(adLoadTimeout);
            return;
    }
}

void AdHandle::Show() {
    const auto keepAlive = weak_from_this().lock();
    switch (m_CurrentState) {
        case AdHandleState::Timeout:
        case AdHandleState::Error:
            Log("Show: (Error)");
            DispatchShowFailure();
            return;
        case AdHandleState::Idle:
            Log("Show: (Not Loaded Yet)");
            // Showing too early is remembered: CompleteLoad calls Show again once the ad has
            // loaded. Load(0) starts that load without a time-out, since StartTimeout skips values
            // of zero or less.
            m_AutoShow = true;
            Load(0);
            return;
        case AdHandleState::Loading:
            Log("Show: (Not Loaded Yet)");
            m_AutoShow = true;
            return;
        case AdHandleState::LoadComplete:
            Log("Show:");
            // The state and the start event come before InternalShow, so a network that finishes
            // at once still reports its end after the start, and its final state is not
            // overwritten with Showing.
            m_CurrentState = AdHandleState::Showing;
            DispatchShowStart();
            InternalShow();
            return;
        case AdHandleState::Showing:
            Log("Show: (Already Showing)");
            return;
        case AdHandleState::ShowComplete:
            Log("Show: (Already Done Showing)");
            DispatchShowFailure();
            return;
    }
}

// --- Reports of the network ----------------------------------------------------------------------

void AdHandle::CompleteLoad(bool success) {
    const auto keepAlive = weak_from_this().lock();
    // Timeout and Error are let through, so a success that arrives after a time-out still makes
    // the ad LoadComplete.
    if (m_CurrentState == AdHandleState::LoadComplete || m_CurrentState == AdHandleState::Showing ||
        m_CurrentState == AdHandleState::ShowComplete) {
        Log("CompleteLoad: (Already called)");
        return;
    }
    // HandleAdTimeout skips only failed states, so a time-out left pending would later turn a
    // loaded or showing ad into Timeout.
    ClearTimeout();
    if (success) {
        Log("CompleteLoad: (Success)");
        m_CurrentState = AdHandleState::LoadComplete;
        DispatchLoadSuccess();
        // The success event runs first, so a handler can still switch the automatic show on or off
        // with SetAutoShow.
        if (m_AutoShow) Show();
        return;
    }
    Log("CompleteLoad: (Failure)");
    m_CurrentState = AdHandleState::Error;
    DispatchLoadFailure();
    ReleaseTimerIfFinished();
}

void AdHandle::CompleteShow(bool success) {
    const auto keepAlive = weak_from_this().lock();
    if (m_CurrentState == AdHandleState::ShowComplete) {
        Log("CompleteShow: (Already called)");
        return;
    }
    if (success) {
        Log("CompleteShow: (Success)");
        m_CurrentState = AdHandleState::ShowComplete;
        DispatchShowSuccess();
    } else {
        Log("CompleteShow: (Failure)");
        m_CurrentState = AdHandleState::Error;
        DispatchShowFailure();
    }
    ReleaseTimerIfFinished();
}

// Any state without an error can expire, a loaded ad that was never shown included; a second call
// finds Error and raises no further event.
void AdHandle::Expire() {
    if (HadError()) {
        Log("Expire: (Error)");
        return;
    }
    Log("Expire:");
    m_CurrentState = AdHandleState::Error;
    DispatchExpire();
    ReleaseTimerIfFinished();
}

// Makes a new object instead of changing the old one, so whoever kept the earlier reward still
// sees its values.
void AdHandle::SetReward(float amount, const std::string& type) {
    m_Reward = Make<RewardedVideoDataVO>(amount, type);
}

// --- Time-out ------------------------------------------------------------------------------------

void AdHandle::StartTimeout(float adLoadTimeout) {
    if (adLoadTimeout <= 0) {
        Log(fmt::format("StartTimeout: (Skipped timeout='{}')", adLoadTimeout));
        return;
    }
    // InternalLoad runs before this, so the ad may already have loaded and there is nothing left
    // to wait for.
    if (m_CurrentState == AdHandleState::LoadComplete) {
        Log("StartTimeout: (Skipped already loaded)");
        return;
    }
    const auto& timer = GetUpdateHandle();
    if (!timer) return;
    // At most one load time-out is pending: the previous call is cancelled before its id is
    // replaced.
    timer->CancelCall(m_AdTimeout);
    m_AdTimeout = timer->CallLaterSeconds(adLoadTimeout, Engine::Bound(this, [this] { HandleAdTimeout(); }));
}

void AdHandle::ClearTimeout() {
    // Uses the member and not GetUpdateHandle, so that no timer object is made just to cancel
    // nothing.
    if (m_UpdateHandle) m_UpdateHandle->CancelCall(m_AdTimeout);
}

void AdHandle::HandleAdTimeout() {
    Engine::Log::Info("HandleAdTimeout: " + ToString());
    if (HadError()) {
        Engine::Log::Info("-- SKIP HandleAdTimeout");
        return;
    }
    m_CurrentState = AdHandleState::Timeout;
    // The subclass stops listening to its network before the handlers of the time-out event run.
    InternalTimeout();
    DispatchTimeout();
    ReleaseTimerIfFinished();
}

// --- Simulated completions -----------------------------------------------------------------------

void AdHandle::DebugCompleteLoad(float delay, bool success) {
    const auto& timer = GetUpdateHandle();
    if (!timer) return;
    timer->CancelCall(m_DebugCall);
    m_DebugCall =
        timer->CallLaterSeconds(delay, Engine::Bound(this, [this, success] { CompleteLoad(success); }));
}

void AdHandle::DebugCompleteShow(float delay, bool success) {
    const auto& timer = GetUpdateHandle();
    if (!timer) return;
    // Simulated loads and shows share m_DebugCall, so scheduling one cancels the other if it is
    // still pending.
    timer->CancelCall(m_DebugCall);
    m_DebugCall =
        timer->CallLaterSeconds(delay, Engine::Bound(this, [this, success] { CompleteShow(success); }));
}

// --- Timer object --------------------------------------------------------------------------------

const std::shared_ptr<DelayedExecution::UpdateHandle>& AdHandle::GetUpdateHandle() {
    // Once the handle is disposed or its listeners are cut, no new timer is made and the result
    // can be null, so callers test it.
    if (!m_UpdateHandle && !IsDisposed() && !ListenersCut())
        m_UpdateHandle = DelayedExecution::UpdateHandle::Create("AdHandle");
    return m_UpdateHandle;
}

void AdHandle::DisposeUpdateHandle() {
    if (!m_UpdateHandle) return;
    // The subclass goes first, while the timer object still exists for it to cancel its own calls
    // on.
    InternalDisposeUpdateHandle();
    m_UpdateHandle->CancelCall(m_DebugCall);
    m_UpdateHandle->CancelCall(m_AdTimeout);
    // The member is emptied before Dispose runs, so a nested call finds no timer and returns at
    // the top.
    auto timer = std::move(m_UpdateHandle);
    timer->Dispose();
}

void AdHandle::ReleaseTimerIfFinished() {
    // A handler may have moved the handle on (a late completion is still taken): only a handle that
    // is still in an end state lets its timer go.
    if (HadError() || m_CurrentState == AdHandleState::ShowComplete) DisposeUpdateHandle();
}

// --- Events, log and text form -------------------------------------------------------------------

void AdHandle::DispatchLoadSuccess() {
    Dispatch(m_OnLoadSuccess, this);
}
void AdHandle::DispatchLoadFailure() {
    Dispatch(m_OnLoadFailure, this);
}
void AdHandle::DispatchShowStart() {
    Dispatch(m_OnShowStart, this);
}
void AdHandle::DispatchShowSuccess() {
    Dispatch(m_OnShowSuccess, this);
}
void AdHandle::DispatchShowFailure() {
    Dispatch(m_OnShowFailure, this);
}
void AdHandle::DispatchExpire() {
    Dispatch(m_OnExpire, this);
}
void AdHandle::DispatchTimeout() {
    Dispatch(m_OnTimeout, this);
}

void AdHandle::Log(const std::string& message) {
    if (!m_LogEnabled) return;
    Engine::Log::Info(fmt::format("<color=#00FF00>[{}] {} State='{}'</color>", ClassName(), message,
                                  Handle::ToString(m_CurrentState)));
}

std::string AdHandle::ToString() const {
    return fmt::format("[{}] Name='{}', Network='{}', State='{}'", ClassName(), AdUnitName(), m_NetworkKey,
                       Handle::ToString(m_CurrentState));
}

// Cuts the namespaces from the demangled dynamic type, so "Tarsil::Ads::Handle::WaterfallHandle"
// becomes "WaterfallHandle". The first result is kept for good; a call from a base constructor
// would store the base's name.
std::string AdHandle::ClassName() const {
    if (m_ClassName.empty()) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
        // __cxa_demangle allocates its result with malloc, so it is released with free, which also
        // accepts null.
        std::free(demangled);
        const auto colons = name.rfind("::");
        m_ClassName = colons == std::string::npos ? name : name.substr(colons + 2);
    }
    return m_ClassName;
}

void AdHandle::DisposeSelf() {
    // Pending calls are cancelled before the events are emptied and the base finishes the
    // disposal.
    DisposeUpdateHandle();
    m_OnLoadSuccess.Clear();
    m_OnLoadFailure.Clear();
    m_OnShowStart.Clear();
    m_OnShowSuccess.Clear();
    m_OnShowFailure.Clear();
    m_OnExpire.Clear();
    m_OnTimeout.Clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Ads::Handle
