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
#include "shell/context/AppContent.h"
#include "shell/deeplink/DeeplinkProcessingState.h"
#include "shell/postlogin/HideLoaderCommand.h"
#include "shell/postlogin/IPendingPromoKeysCommand.h"

namespace Vexlo::Lotto::PostLogin {

namespace {

void Missing(const std::string& what) {
    Engine::Log::Info("[PostLogin] - " + what + " is not part of the app yet; going on without it");
}

// Stands in for a command whose subsystem is not part of the app yet: says so and completes.
class AbsentCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit AbsentCommand(std::string what) : m_What(std::move(what)) {}

protected:
    void ExecuteActual() override {
        Missing(m_What);
        CompleteCommand();
    }

private:
    std::string m_What;
};

// Without the promo check nothing is pending: no transactions, no launch activities.
class NoPendingPromoKeysCommand : public IPendingPromoKeysCommand {
public:
    const Transactions& GetTransactions() const override { return m_Transactions; }
    const LaunchActivities& GetLaunchActivities() const override { return m_LaunchActivities; }
    bool UserNeedsUpgrade() const override { return false; }

protected:
    void ExecuteActual() override {
        Missing("The pending promo check");
        CompleteCommand();
    }

private:
    Transactions m_Transactions;
    LaunchActivities m_LaunchActivities;
};

PostLoginCommands& Store() {
    static PostLoginCommands commands = PostLoginCommands::Defaults();
    return commands;
}
const Engine::OnEngineReset s_Reset{[] { Store() = PostLoginCommands::Defaults(); }};

}  // namespace

PostLoginCommands& PostLoginCommands::Current() {
    return Store();
}

PostLoginCommands PostLoginCommands::Defaults() {
    PostLoginCommands c;
    c.PendingPromoKeys = [] { return Make<NoPendingPromoKeysCommand>(); };
    c.HideLoader = [] { return Make<Command::HideLoaderCommand>(); };
    c.CheckDailyRewardsMainMenu = [] { return Make<Command::CheckDailyRewardsMainMenuCommand>(); };
    c.CreatePassword = [](uint64_t tokens) {
        return Make<Path::ShowCreatePasswordCommand>(Path::CreatePasswordMode::InstantWin, tokens, false);
    };
    c.CheckFacebookConnection = [] { return Make<Login::CheckFacebookConnectionCommand>(); };
    c.CheckVexloConnection = [] { return Make<Login::CheckVexloConnectionCommand>(); };
    c.LoadAppLobbyData = [] { return Make<AppLobby::LoadAppLobbyDataCommand>(); };
    c.PromoTransaction = [](const auto&, bool) {
        return Make<AbsentCommand>("The promo transaction command");
    };
    c.LaunchActivity = [](const auto& activity, const std::shared_ptr<DeeplinkProcessingState>& state) {
        return Make<Command::HandleLaunchActivityCommand>(activity, state);
    };
    c.InitAdNetworks = [] { return Make<Command::InitAdNetworksCommand>(); };
    c.AndroidInitVungle = [] { return AppContent::Instance()->GetInitVungleCommand(); };
    c.ShowAppLobby = [] { return Make<AppLobby::ShowAppLobbyCommand>(); };
    return c;
}

}  // namespace Vexlo::Lotto::PostLogin
