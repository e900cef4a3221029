#pragma once

#include <cstdint>

#include <memory>
#include <string>

#include "path/engine/IPathScreen.h"
#include "path/engine/PathScreens.h"

namespace Tarsil::Command {
class ICommand;
}
namespace Tarsil::Content {
class AbstractContentController;
}
namespace Vexlo::Lotto::AppLobby {
class ContestVO;
}
namespace Vexlo::Lotto::Data {
class TokenBonusVO;
class UnlockProgressVO;
class UserSelectionVO;
}  // namespace Vexlo::Lotto::Data

namespace Vexlo::Lotto::Path {

// The real screens behind the path's hooks (PathGameScreens, PathScreens): the notice and progress
// banners, the token bonus modal of a contest entry or a first-play bonus, the interrupter message
// the gift-received screen, the create-password modal and the instant-win game over.
class PathGameScreenLink {
public:
    PathGameScreenLink() = delete;

    // Shows the notice banner in its group, not forced: a notice already showing drops this one.
    static std::shared_ptr<Tarsil::Content::AbstractContentController> ShowSubmissionNotification(
        const std::string& message, float autoHideDelay);
    static std::shared_ptr<Tarsil::Command::ICommand> ContestBonusCommand(
        const std::shared_ptr<AppLobby::ContestVO>& contest, const std::string& orientation);
    static std::shared_ptr<Tarsil::Command::ICommand> TokenBonusCommand(
        const std::shared_ptr<Data::TokenBonusVO>& tokenBonus, const std::string& orientation);
    static std::shared_ptr<Tarsil::Command::ICommand> InterrupterMessageCommand();
    static std::shared_ptr<Tarsil::Command::ICommand> GiftPackReceivedCommand(const std::string& senderName);
    // The gift-pack game over; token sums beyond the signed range show as the largest signed value.
    static std::shared_ptr<IPathScreen> GiftPackGameOverScreen(
        const std::shared_ptr<Data::UserSelectionVO>& selection, uint64_t tokens, uint64_t cash,
        const std::string& logoImagePath, const std::string& claimCodes, const std::string& cacheGroup,
        bool canContinue);
    static std::shared_ptr<IPathScreen> ProgressBanner(
        const std::shared_ptr<Data::UnlockProgressVO>& progress);
    // The create-password modal (ViewCreatePasswordController) in the layout the command chose.
    static std::shared_ptr<ICreatePasswordDialog> CreatePasswordDialog(CreatePasswordMode mode,
                                                                       uint64_t tokens,
                                                                       const std::string& layout);
    // The instant-win game over (ViewInstantWinGameOverController); the claim codes, one a line,
    // show as its claim code.
    static std::shared_ptr<IPathScreen> InstantWinGameOverScreen(
        const std::shared_ptr<Data::UserSelectionVO>& selection, uint64_t tokens, uint64_t cash,
        const std::string& claimCodes, const std::string& logoImagePath, const std::string& cacheGroup);
};

}  // namespace Vexlo::Lotto::Path
