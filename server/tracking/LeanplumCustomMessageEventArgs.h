#pragma once

#include <string>

namespace Vexlo::Common::SDK {

// A defined custom message has triggered; its name is also the context of its arguments.
struct LeanplumCustomMessageEventArgs {
    std::string ContextName;
};

}  // namespace Vexlo::Common::SDK
