#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Tarsil::Command {
class ICommand;
}
namespace Vexlo::Common::Promo {
class PromoLaunchActivityVO;
class PromoTransactionVO;
}  // namespace Vexlo::Common::Promo
namespace Vexlo::Lotto {
class DeeplinkProcessingState;
}

namespace Vexlo::Lotto::PostLogin {

class IPendingPromoKeysCommand;

// Where the sign-in hand-off and the post-login checks get the commands they run. Each is made
// fresh for each use. The defaults make the app's own commands; a command whose subsystem is not
// part of the app yet is stood in for by one that logs so and completes, leaving the player where
// the checks would have left them without it (no promo, no bonus prompt, no lobby). The subsystem
// that brings a command replaces its default, and tests replace them to watch the checks. The
// engine's reset puts the defaults back.
struct PostLoginCommands {
    using CommandPtr = std::shared_ptr<Tarsil::Command::ICommand>;

    std::function<std::shared_ptr<IPendingPromoKeysCommand>()> PendingPromoKeys;
    std::function<CommandPtr()> HideLoader;
    std::function<CommandPtr()> CheckDailyRewardsMainMenu;
    // The create-password prompt for an instant-win bonus of that many tokens.
    std::function<CommandPtr(uint64_t tokens)> CreatePassword;
    std::function<CommandPtr()> CheckFacebookConnection;
    std::function<CommandPtr()> CheckVexloConnection;
    std::function<CommandPtr()> LoadAppLobbyData;
    std::function<CommandPtr(const std::shared_ptr<::Vexlo::Common::Promo::PromoTransactionVO>& transaction,
                             bool showAds)>
        PromoTransaction;
    std::function<CommandPtr(const std::shared_ptr<::Vexlo::Common::Promo::PromoLaunchActivityVO>& activity,
                             const std::shared_ptr<DeeplinkProcessingState>& state)>
        LaunchActivity;
    std::function<CommandPtr()> InitAdNetworks;
    std::function<CommandPtr()> AndroidInitVungle;
    // A plain show of the lobby.
    std::function<CommandPtr()> ShowAppLobby;

    static PostLoginCommands& Current();
    static PostLoginCommands Defaults();
};

}  // namespace Vexlo::Lotto::PostLogin
