#pragma once

#include <cstdint>

namespace Vexlo::Lotto::AppLobby {

// What the lobby shows when its content or layout did not load: the fatal error with the restart
// button ("CP_FE_HEADER" / "CP_FE_UNABLE_TO_LOGIN", context "HandleOnUserLoginFlowFailure").
// After the logout code (207) the call has already shown the logout prompt and nothing else is
// shown: the player is being logged out and a second dialog would cover the first.
class AppLobbyLoadFailure {
public:
    AppLobbyLoadFailure() = delete;

    static constexpr char ERROR_CONTEXT[] = "HandleOnUserLoginFlowFailure";

    // Shows the failure for the answer's error code (none read: -1).
    static void Show(int32_t errorCode);
};

}  // namespace Vexlo::Lotto::AppLobby
