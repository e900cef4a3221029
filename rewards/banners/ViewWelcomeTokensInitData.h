#pragma once

#include <cstdint>
#include <string>

namespace Vexlo::Lotto::Notification {

// The welcome tokens the lobby reply gave, the line under them and how long the banner stays once
// grown (0 or less: until its group clears it).
class ViewWelcomeTokensInitData {
public:
    ViewWelcomeTokensInitData(uint64_t tokens, std::string description, float autoHideDelay)
        : Tokens(tokens), Description(std::move(description)), AutoHideDelay(autoHideDelay) {}

    uint64_t Tokens = 0;
    std::string Description;
    float AutoHideDelay = 0;
};

}  // namespace Vexlo::Lotto::Notification
