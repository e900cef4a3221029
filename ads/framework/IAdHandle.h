#pragma once

#include "engine/core/Event.h"

namespace Tarsil::Ads {

enum class AdHandleState {
    Timeout = -2,
    Error = -1,
    Idle = 0,
    Loading = 1,
    LoadComplete = 2,
    Showing = 3,
    ShowComplete = 4
};

// One placement's ad as its callers drive it: load, then show.
class IAdHandle {
public:
    virtual AdHandleState CurrentState() const = 0;
    // A timeout of 0 or less sets no time limit.
    virtual void Load(float adLoadTimeout) = 0;
    // Shows a loaded ad; anything else fails at once.
    virtual void Show() = 0;

    virtual Engine::Event<>& OnLoadSuccess() = 0;
    virtual Engine::Event<>& OnLoadFailure() = 0;
    virtual Engine::Event<>& OnShowComplete() = 0;
    virtual Engine::Event<>& OnShowFailure() = 0;

    virtual ~IAdHandle() = default;
};

}  // namespace Tarsil::Ads
