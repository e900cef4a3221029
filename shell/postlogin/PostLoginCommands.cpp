/*
 * Holds one process-wide table of command factories and fills it with the app's own commands.
 * Callers fetch the table through Current() and call a factory when they need its command, so
 * building the table creates no command. The table is a single mutable object: a factory assigned
 * into it serves later callers until an engine reset writes the defaults back.
 */
#include "shell/postlogin/PostLoginCommands.h"

#include <string>
#include <utility>

#include "accounts/signin/CheckFacebookConnectionCommand.h"
#include "accounts/signin/CheckVexloConnectionCommand.h"
#include "ads/app/AddAdNetworkCommand.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/command/AbstractCommand.h"
#include "lobby/LoadAppLobbyDataCommand.h"
#include "lobby/ShowAppLobbyCommand.h"
#include "path/engine/ShowCreatePasswordCommand.h"
#include "rewards/commands/CheckDailyRewardsMainMenuCommand.h"
#include "server/promo/HandleLaunchActivityCommand.h"
#include "server/promo/PromoCommands.h"
#include "shell/context/AppContent.h"
#include "shell/deeplink/DeeplinkProcessingState.h"
#include "shell/postlogin/HideLoaderCommand.h"
#include "shell/postlogin/IPendingPromoKeysCommand.h"

namespace Vexlo::Lotto::PostLogin {

namespace {

// A function-local static is built on the first call, so the table is ready however early in
// static initialisation it is asked for.
PostLoginCommands& Store() {
    static PostLoginCommands commands = PostLoginCommands::Defaults();
    return commands;
}
// The reset assigns into the same object, so references taken from Current() stay valid but see
// the default factories again.
const Engine::OnEngineReset s_Reset{[] { Store() = PostLoginCommands::Defaults(); }};

}  // namespace

PostLoginCommands& PostLoginCommands::Current() {
    return Store();
}

PostLoginCommands PostLoginCommands::Defaults() {
    PostLoginCommands c;
    c.PendingPromoKeys = [] { return Make<Command::HandlePendingPromoKeysCommand>(); };
    c.HideLoader = [] { return Make<Command::HideLoaderCommand>(); };
    c.CheckDailyRewardsMainMenu = [] { return Make<Command::CheckDailyRewardsMainMenuCommand>(); };
    // The token count comes from the caller at call time; the mode and the last argument are fixed
    // here.
    c.CreatePassword = [](uint64_t tokens) {
        return Make<Path::ShowCreatePasswordCommand>(Path::CreatePasswordMode::InstantWin, tokens, false);
    };
    c.CheckFacebookConnection = [] { return Make<Login::CheckFacebookConnectionCommand>(); };
    c.CheckVexloConnection = [] { return Make<Login::CheckVexloConnectionCommand>(); };
    c.LoadAppLobbyData = [] { return Make<AppLobby::LoadAppLobbyDataCommand>(); };
    c.PromoTransaction = [](const auto& transaction, bool showAds) {
        return Make<Command::HandlePromoTransactionCommand>(transaction, showAds);
    };
    c.LaunchActivity = [](const auto& activity, const std::shared_ptr<DeeplinkProcessingState>& state) {
        return Make<Command::HandleLaunchActivityCommand>(activity, state);
    };
    c.InitAdNetworks = [] { return Make<Command::InitAdNetworksCommand>(); };
    // Asked of the app context when the factory is called, not when the table is built, so filling
    // the defaults needs no AppContent.
    c.AndroidInitVungle = [] { return AppContent::Instance()->GetInitVungleCommand(); };
    c.ShowAppLobby = [] { return Make<AppLobby::ShowAppLobbyCommand>(); };
    return c;
}

}  // namespace Vexlo::Lotto::PostLogin
