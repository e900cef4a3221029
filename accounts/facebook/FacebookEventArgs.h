#pragma once

#include "accounts/facebook/FacebookEventCodeEnum.h"
#include "engine/core/Event.h"

namespace Vexlo::Lotto::Facebook {

// The argument of every Facebook manager and player-record event.
class FacebookEventArgs : public Engine::EventArgs {
public:
    explicit FacebookEventArgs(FacebookEventCodeEnum code) : EventCode(code) {}
    FacebookEventCodeEnum EventCode;
};

}  // namespace Vexlo::Lotto::Facebook
