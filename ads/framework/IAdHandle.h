#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Tarsil::Ads::Handle {

class RewardedVideoDataVO;

// The negative states are the error states.
enum class AdHandleState : int32_t {
    Timeout = -2,
    Error = -1,
    Idle = 0,
    Loading = 1,
    LoadComplete = 2,
    Showing = 3,
    ShowComplete = 4
};

// The enumerator's name, as log lines print it.
std::string ToString(AdHandleState state);

// One ad from its request until it has been shown: callers load it (optionally with a time-out),
// show it, and hear the outcome only through its seven events (sender the handle). A handle is
// used once: nothing brings it back to Idle.
class IAdHandle {
public:
    virtual Engine::Event<>& OnLoadSuccess() = 0;
    virtual Engine::Event<>& OnLoadFailure() = 0;
    virtual Engine::Event<>& OnShowStart() = 0;
    virtual Engine::Event<>& OnShowSuccess() = 0;
    virtual Engine::Event<>& OnShowFailure() = 0;
    virtual Engine::Event<>& OnExpire() = 0;
    virtual Engine::Event<>& OnTimeout() = 0;

    virtual const std::shared_ptr<RewardedVideoDataVO>& Reward() const = 0;
    // When set, a successful load is followed at once by a show.
    virtual bool AutoShow() const = 0;
    virtual void SetAutoShow(bool value) = 0;
    virtual AdHandleState CurrentState() const = 0;
    virtual const std::string& NetworkKey() const = 0;
    virtual std::string AdUnitName() const = 0;

    // A time-out of 0 or less sets no time limit.
    virtual void Load(float adLoadTimeout) = 0;
    virtual void Show() = 0;

    virtual ~IAdHandle() = default;
};

}  // namespace Tarsil::Ads::Handle
