#pragma once

#include <cstdint>

#include <memory>
#include <string>

#include "path/engine/IPathScreen.h"

namespace Tarsil::Command {
class ICommand;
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
// and the gift-received screen.
class PathGameScreenLink {
public:
    PathGameScreenLink() = delete;

    // Shows the notice banner in its group, not forced: a notice already showing drops this one.
    static void ShowSubmissionNotification(const std::string& message, float autoHideDelay);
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
};

}  // namespace Vexlo::Lotto::Path
