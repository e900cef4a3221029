#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/command/ICommand.h"
#include "path/engine/IPathScreen.h"

namespace Tarsil::Content {
class AbstractContentController;
}

namespace Vexlo::Lotto::AppLobby {
class ContestVO;
}
namespace Vexlo::Lotto::Data {
class TokenBonusVO;
class UserSelectionVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::Path {

// Where the game nodes get the screens and commands that other subsystems own. A factory that gives
// nothing leaves its step out of a flow (it completes at once). An engine reset puts the defaults
// back.
class PathGameScreens {
public:
    // The short "submitting" notice (message, auto-hide seconds): the notice banner by default. Gives
    // the screen it showed, or none.
    static std::function<std::shared_ptr<Tarsil::Content::AbstractContentController>(
        const std::string& message, float autoHideDelay)>
        SubmissionNotification;
    // The modal of a contest entered by the play: the token bonus command by default.
    static std::function<std::shared_ptr<Tarsil::Command::ICommand>(
        const std::shared_ptr<AppLobby::ContestVO>& contest, const std::string& orientation)>
        ContestBonusCommand;
    // The modal of the play's token bonus: the token bonus command by default.
    static std::function<std::shared_ptr<Tarsil::Command::ICommand>(
        const std::shared_ptr<Data::TokenBonusVO>& tokenBonus, const std::string& orientation)>
        TokenBonusCommand;
    // The message that the play's time window has closed; completes once it has gone. The
    // interrupter message by default.
    static std::function<std::shared_ptr<Tarsil::Command::ICommand>()> InterrupterMessageCommand;
    // The gift-pack-received modal for a deep-linked gift pack, shown once per saved user record:
    // the gift-received screen by default.
    static std::function<std::shared_ptr<Tarsil::Command::ICommand>(const std::string& senderName)>
        GiftPackReceivedCommand;
    // The lotto game-over screen: it records Continue or Back in the selection, then plays out. The
    // lotto card's own modal by default; with none the selection stays Unspecified.
    static std::function<std::shared_ptr<IPathScreen>(const std::string& logoImagePath,
                                                      const std::shared_ptr<Data::UserSelectionVO>& selection,
                                                      bool showContinue, const std::string& layout)>
        LottoGameOverScreen;
    // The instant-win game-over screen (selection, token sum, cash sum, claim codes one a line, logo,
    // cache group): its continue button records Continue, back and close record Back. The instant-win
    // game over by default; with none the step is left out and the selection stays Unspecified.
    static std::function<std::shared_ptr<IPathScreen>(
        const std::shared_ptr<Data::UserSelectionVO>& selection, uint64_t tokens, uint64_t cash,
        const std::string& claimCodes, const std::string& logoImagePath, const std::string& cacheGroup)>
        InstantWinGameOverScreen;
    // The gift-pack game-over screen (the same, and whether the player may continue): every exit,
    // close included, records Continue. The gift-pack game over by default.
    static std::function<std::shared_ptr<IPathScreen>(
        const std::shared_ptr<Data::UserSelectionVO>& selection, uint64_t tokens, uint64_t cash,
        const std::string& logoImagePath, const std::string& claimCodes, const std::string& cacheGroup,
        bool canContinue)>
        GiftPackGameOverScreen;
};

}  // namespace Vexlo::Lotto::Path
