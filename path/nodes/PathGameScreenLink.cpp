/*
 * Builds the concrete banners, modals and game-over screens that the path asks for. Only the
 * submission notification is put on display here, through the app's content manager; the other
 * methods return a screen or command for the caller to show or run. No state is kept between
 * calls.
 */
#include "path/nodes/PathGameScreenLink.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "framework/content/ContentManager.h"
#include "lobby/entrance/ShowTokenBonusCommand.h"
#include "lobby/giftpack/GiftPackGameOverInitDataVO.h"
#include "lobby/giftpack/ShowGiftPackReceivedModalCommand.h"
#include "lobby/giftpack/ViewGiftPackGameOverController.h"
#include "lobby/modals/InstantWinGameOverInitDataVO.h"
#include "lobby/modals/ShowInterrupterMessageCommand.h"
#include "lobby/modals/ViewCreatePasswordController.h"
#include "lobby/modals/ViewCreatePasswordInitData.h"
#include "lobby/modals/ViewInstantWinGameOverController.h"
#include "rewards/banners/ViewLottoProgressController.h"
#include "rewards/banners/ViewLottoProgressInitData.h"
#include "rewards/banners/ViewNotificationController.h"
#include "rewards/banners/ViewNotificationInitData.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Path {

// Returns null when there is no content manager, so callers have to allow for having no banner to
// work with. The message then goes to the log instead.
std::shared_ptr<Tarsil::Content::AbstractContentController> PathGameScreenLink::ShowSubmissionNotification(
    const std::string& message, float autoHideDelay) {
    const auto& manager = AppContent::Instance()->ContentManager;
    if (!manager) {
        Engine::Log::Info("Notification: " + message);
        return nullptr;
    }
    auto notification = Make<Notification::ViewNotificationController>(
        Make<Notification::ViewNotificationInitData>(message, autoHideDelay));
    // The outcome of Show is not passed on: a controller comes back even if the banner was dropped
    // because another notice was showing.
    manager->Show(notification);
    return notification;
}

// Uses the same command class as TokenBonusCommand; the type of the first argument selects the
// constructor. The command is only built here, and nothing shows until it is run.
std::shared_ptr<Tarsil::Command::ICommand> PathGameScreenLink::ContestBonusCommand(
    const std::shared_ptr<AppLobby::ContestVO>& contest, const std::string& orientation) {
    return Make<AppLobby::ShowTokenBonusCommand>(contest, orientation);
}

std::shared_ptr<Tarsil::Command::ICommand> PathGameScreenLink::TokenBonusCommand(
    const std::shared_ptr<Data::TokenBonusVO>& tokenBonus, const std::string& orientation) {
    return Make<AppLobby::ShowTokenBonusCommand>(tokenBonus, orientation);
}

std::shared_ptr<Tarsil::Command::ICommand> PathGameScreenLink::InterrupterMessageCommand() {
    return Make<UI::ShowInterrupterMessageCommand>();
}

std::shared_ptr<Tarsil::Command::ICommand> PathGameScreenLink::GiftPackReceivedCommand(
    const std::string& senderName) {
    return Make<GiftPack::ShowGiftPackReceivedModalCommand>(senderName);
}

std::shared_ptr<IPathScreen> PathGameScreenLink::GiftPackGameOverScreen(
    const std::shared_ptr<Data::UserSelectionVO>& selection, uint64_t tokens, uint64_t cash,
    const std::string& logoImagePath, const std::string& claimCodes, const std::string& cacheGroup,
    bool canContinue) {
    // The init data holds signed balances, and a plain cast of a larger unsigned sum would turn
    // negative. Capping first avoids that: 500 stays 500, while 9223372036854775808 becomes
    // 9223372036854775807.
    constexpr uint64_t largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    auto init = Make<GiftPack::GiftPackGameOverInitDataVO>();
    init->UserSelection = selection;
    init->TokenBalance = static_cast<int64_t>(std::min(tokens, largest));
    init->CashBalance = static_cast<int64_t>(std::min(cash, largest));
    // The logo comes before the claim codes in this method but after them in
    // InstantWinGameOverScreen. Both are strings, so the compiler does not notice if a caller
    // swaps them.
    init->LogoImagePath = logoImagePath;
    init->ClaimCode = claimCodes;
    init->CacheGroup = cacheGroup;
    init->CanContinue = canContinue;
    return Make<GiftPack::ViewGiftPackGameOverController>(init);
}

std::shared_ptr<IPathScreen> PathGameScreenLink::ProgressBanner(
    const std::shared_ptr<Data::UnlockProgressVO>& progress) {
    return Make<Notification::ViewLottoProgressController>(
        Make<Notification::ViewLottoProgressInitData>(progress));
}

// The mode and tokens travel in the init data, while the layout goes straight to the controller.
std::shared_ptr<ICreatePasswordDialog> PathGameScreenLink::CreatePasswordDialog(CreatePasswordMode mode,
                                                                                uint64_t tokens,
                                                                                const std::string& layout) {
    return Make<UI::ViewCreatePasswordController>(Make<UI::ViewCreatePasswordInitData>(mode, tokens), layout);
}

std::shared_ptr<IPathScreen> PathGameScreenLink::InstantWinGameOverScreen(
    const std::shared_ptr<Data::UserSelectionVO>& selection, uint64_t tokens, uint64_t cash,
    const std::string& claimCodes, const std::string& logoImagePath, const std::string& cacheGroup) {
    // Tokens are passed on as they are, but cash becomes a double, which holds every whole number
    // exactly up to 9007199254740992 (2 to the power 53); larger sums may be rounded.
    return Make<UI::ViewInstantWinGameOverController>(Make<UI::InstantWinGameOverInitDataVO>(
        selection, tokens, static_cast<double>(cash), claimCodes, logoImagePath, cacheGroup));
}

}  // namespace Vexlo::Lotto::Path
