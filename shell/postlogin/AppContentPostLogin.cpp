// The app context's sign-in hand-off and post-login checks.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "ads/promo/PromoLaunchActivityVO.h"
#include "ads/promo/PromoResponseVO.h"
#include "ads/promo/PromoTransactionVO.h"
#include "ads/promo/PromoUtil.h"

#include "engine/core/Time.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/LaunchURLUtil.h"
#include "framework/core/RunMonitor.h"
#include "games/keno/clock/KenoController.h"
#include "games/keno/clock/KenoControllerInitData.h"
#include "platform/marketing/IMarketingSDK.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/DailyRewardBonusVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/data/LocalUserVO.h"
#include "server/data/StoredAppsFlyerConversionDataVO.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/AppsFlyerManager.h"
#include "shell/app/LeanplumVariables.h"
#include "shell/app/PushNotificationManager.h"
#include "shell/app/SaveLocalAppsFlyerDataCommand.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/ViewAppMenuController.h"
#include "shell/context/AppContent.h"
#include "shell/deeplink/DeeplinkProcessingState.h"
#include "shell/postlogin/IPendingPromoKeysCommand.h"
#include "shell/postlogin/PostLoginCommands.h"

namespace Vexlo::Lotto {

namespace {

constexpr char REG_PATH[] = "api/1.0/lotto/";
// Compared exactly, upper and lower case included; an activity of a type not listed here is passed
// over at start-up.
constexpr std::array<const char*, 4> KNOWN_LAUNCH_ACTIVITY_TYPES{"deeplink", "lottoCard", "lottoPath",
                                                                 "lottoTile"};

using Login::ZombluUserLoginUtil;
using PostLogin::PostLoginCommands;

}  // namespace

// Sets up what the app needs after entry, then runs the ad network commands. Their completion
// leads to HandlePostLogin, so the post-login checks do not start before that sequence has ended.
void AppContent::HandleEnterIntoAppCommandComplete() {
    ++m_EnterIntoAppCompleteCount;
    Log("HandleEnterIntoAppCommandComplete");
    Tarsil::Core::RunMonitor::ReportState("boot-end");
    InitBlockerView();
    InitKenoController();
    InitAppMenu();
    UpdateLeanplumUser();
    UpdateAppsFlyerUser();

    // May be null, as may the user data; a missing source is passed on as nullopt rather than as
    // an empty text.
    const auto& saved = PendingLocalLoadUserData;
    ::Vexlo::Common::Promo::PromoUtil::MarkGMTandEmailAsHandled(
        m_UserData ? std::optional<std::string>(m_UserData->GMT()) : std::nullopt,
        saved ? std::optional<std::string>(saved->EmailAddress) : std::nullopt,
        saved ? std::optional<std::string>(saved->EmailHash()) : std::nullopt);

    if (PushNotificationManager) PushNotificationManager->ClearNotifications();

    if (AppsFlyerManager) {
        const std::string current = AppsFlyerManager->EncSSO().value_or("");
        const std::string stored = StoredAppsFlyerConversionData ? StoredAppsFlyerConversionData->ENCSSO : "";
        // Not waited for: the file only matters at the next start.
        if (current != stored) Make<Command::SaveLocalAppsFlyerDataCommand>()->Execute();
    }

    const auto& commands = PostLoginCommands::Current();
    m_AdNetworksSequence =
        Make<Tarsil::Command::SequentialCommand>(std::vector<std::shared_ptr<Tarsil::Command::ICommand>>{
            commands.InitAdNetworks(), commands.AndroidInitVungle()});
    // The listener is added before Execute, so a sequence that finishes within that call is still
    // heard.
    m_AdNetworksSequence->OnComplete().Add(this, [this] {
        // The sequence disposes itself once its listeners have run.
        m_AdNetworksSequence.reset();
        HandlePostLogin();
    });
    m_AdNetworksSequence->Execute();
}

// Safe to call on each entry: an earlier controller is disposed before its successor is made.
// Without a configuration the method returns first, so a controller that already exists stays as
// it is.
void AppContent::InitKenoController() {
    if (!AppData || !AppData->Config) {
        Log("InitKenoController: no configuration");
        return;
    }
    if (m_KenoController) m_KenoController->Dispose();
    m_KenoController = Make<::Vexlo::Keno::KenoController>(
        ::Vexlo::Keno::KenoControllerInitData::FromConfig(*AppData->Config));
    m_KenoController->Init();
}

bool AppContent::GetIsKnownLaunchActivityType(const ::Vexlo::Common::Promo::PromoLaunchActivityVO& activity) {
    return std::find(KNOWN_LAUNCH_ACTIVITY_TYPES.begin(), KNOWN_LAUNCH_ACTIVITY_TYPES.end(), activity.Type) !=
           KNOWN_LAUNCH_ACTIVITY_TYPES.end();
}

// Starts a run of the post-login checks: fetch the pending promos, then either ask for an upgrade
// or go straight to StartPostLoginSequence.
void AppContent::HandlePostLogin() {
    ++m_PostLoginCount;
    // HandleUpgradeSignInEnd sets this flag ahead of the restart; checks begun now would be cut
    // off by it. The run has still been counted above.
    if (m_NeedsToRestartDueToLogin) {
        Log("[QMB] - Handle Post Login: a restart for the sign-in is on its way");
        return;
    }
    Log("[QMB] - Handle Post Login");
    Tarsil::Core::RunMonitor::ReportState("post-login");
    // The promo command's results are appended later, so without clearing, a refresh would queue
    // the previous run's promos again.
    m_PromoTransactions.clear();
    m_PromoLaunchActivities.clear();
    // One run at a time: a refresh while the checks still run starts them over.
    if (auto earlier = std::move(m_PendingPromoKeysCommand)) earlier->Dispose();
    // Moving out of the member empties it before Dispose runs, so code called from there finds no
    // sequence and cannot dispose it twice.
    if (auto earlier = std::move(m_PostLoginSequence)) earlier->Dispose();

    auto command = PostLoginCommands::Current().PendingPromoKeys();
    m_PendingPromoKeysCommand = command;
    // The command holds this listener, so a strong pointer inside it would make the command keep
    // itself alive. The member holds the command while it runs.
    std::weak_ptr<PostLogin::IPendingPromoKeysCommand> weak = command;
    command->OnComplete().Add(this, [this, weak] {
        if (auto done = weak.lock()) HandlePendingPromoKeysCommandComplete(done);
    });
    command->Execute();
}

void AppContent::HandlePendingPromoKeysCommandComplete(
    const std::shared_ptr<PostLogin::IPendingPromoKeysCommand>& command) {
    // Cleared only if it is still this command, so that the command of a newer run is not dropped.
    // The caller's own pointer keeps this one alive while its lists are read below.
    if (m_PendingPromoKeysCommand == command) m_PendingPromoKeysCommand.reset();
    const auto& transactions = command->GetTransactions();
    const auto& activities = command->GetLaunchActivities();
    m_PromoTransactions.insert(m_PromoTransactions.end(), transactions.begin(), transactions.end());
    m_PromoLaunchActivities.insert(m_PromoLaunchActivities.end(), activities.begin(), activities.end());
    // The sequence does not start while the prompt is open; the player's answer decides how the
    // run goes on.
    if (command->UserNeedsUpgrade())
        PromptUserToUpgrade();
    else
        StartPostLoginSequence();
}

// Offers two ways on. Yes starts a sign-in and waits for its end, which leads to a restart or back
// to the checks; No drops the failed promos and starts the checks at once.
void AppContent::PromptUserToUpgrade() {
    using Data::CopyConstants;
    using Ext = Data::GenericErrorDataVOExtensions;
    auto vo = Data::GenericErrorDataVO::Create();
    Ext::AddHeader(vo, CopyConstants::CP_USER_NEEDS_UPGRADE_HEADER, true);
    Ext::AddMessage(vo, CopyConstants::CP_USER_NEEDS_UPGRADE_BODY, true);
    Ext::AddButton(
        vo, CopyConstants::CP_USER_NEEDS_UPGRADE_BTN_YES,
        Engine::Bound(this,
                      [this] {
                          // Drops what an earlier press may have left, since the assignment below
                          // would overwrite the old tokens and nothing could remove those
                          // listeners any more.
                          UnsubscribeUpgradeSignIn();
                          // Builds a handler for each event with the outcome fixed in it, so all
                          // three end in HandleUpgradeSignInEnd.
                          auto ended = [this](bool succeeded) {
                              return [this, succeeded] { HandleUpgradeSignInEnd(succeeded); };
                          };
                          // The order is fixed: UnsubscribeUpgradeSignIn removes by position,
                          // refresh at 0, success at 1 and failure at 2.
                          m_UpgradeSignInTokens = {
                              ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Add(this, ended(true)),
                              // A flow that ends in a plain success has upgraded the player too; without
                              // it the subscriptions would outlive the flow.
                              ZombluUserLoginUtil::OnLoginFlowSuccess.Add(this, ended(true)),
                              ZombluUserLoginUtil::OnLoginFlowFailure.Add(this, ended(false))};
                          // Comes after the subscriptions, so a flow that ends at once is not
                          // missed.
                          StartAccountSignIn(ZombluUserLoginUtil::VEXLO_LOGIN_CONTEXT_NORMAL, REG_PATH);
                      }),
        true, true);
    Ext::AddButton(vo, CopyConstants::CP_USER_NEEDS_UPGRADE_BTN_NO,
                   Engine::Bound(this,
                                 [this] {
                                     ::Vexlo::Common::Promo::PromoUtil::ClearErrorPromos();
                                     StartPostLoginSequence();
                                 }),
                   true, true);
    ShowGenericError(vo, std::nullopt);
}

void AppContent::HandleUpgradeSignInEnd(bool succeeded) {
    // Goes first, because one flow may raise both the refresh and the success event; the second
    // then finds no listener and cannot ask for another restart.
    UnsubscribeUpgradeSignIn();
    if (succeeded) {
        // Set before HandleRestart, so that a HandlePostLogin arriving in the meantime stops
        // early.
        m_NeedsToRestartDueToLogin = true;
        ::Vexlo::Common::Promo::PromoUtil::MarkPromoForRetry();
        HandleRestart();
        return;
    }
    // A failed upgrade goes on as a declined one.
    ::Vexlo::Common::Promo::PromoUtil::ClearErrorPromos();
    StartPostLoginSequence();
}

void AppContent::UnsubscribeUpgradeSignIn() {
    // The tokens are either all three there or none, so this check guards the fixed indexes below.
    // It also lets the method be called when no upgrade sign-in was started.
    if (m_UpgradeSignInTokens.empty()) return;
    ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Remove(m_UpgradeSignInTokens[0]);
    ZombluUserLoginUtil::OnLoginFlowSuccess.Remove(m_UpgradeSignInTokens[1]);
    ZombluUserLoginUtil::OnLoginFlowFailure.Remove(m_UpgradeSignInTokens[2]);
    m_UpgradeSignInTokens.clear();
}

// Builds the start-up checks as one list and runs them in that order: loader, daily reward,
// password, connections, lobby data, promo transactions and at most one launch activity.
// HandleStartUpChecksComplete follows when the list is done.
void AppContent::StartPostLoginSequence() {
    Log("[QMB] - StartPostLoginSequence");
    const auto& commands = PostLoginCommands::Current();
    std::vector<std::shared_ptr<Tarsil::Command::ICommand>> list;
    list.push_back(commands.HideLoader());
    list.push_back(commands.CheckDailyRewardsMainMenu());
    // The bonus is read now, before its prompt has had a chance to clear it.
    if (DailyRewardMainMenu && m_UserData && m_UserData->UserType() != 0 &&
        !ZombluUserLoginUtil::HasPassword())
        list.push_back(commands.CreatePassword(DailyRewardMainMenu->BonusAmount));
    list.push_back(commands.CheckFacebookConnection());
    list.push_back(commands.CheckVexloConnection());
    // Remembered because the password step is optional: the lobby data sits at 4 without it and at
    // 5 with it.
    const size_t lobbyDataIndex = list.size();
    list.push_back(commands.LoadAppLobbyData());

    const auto& showDeepLinkAd = Common::Data::LeanplumVariables::ShowDeepLinkAd;
    // A variable that is not there counts as off.
    const bool showAds = showDeepLinkAd && showDeepLinkAd->Value();
    for (const auto& transaction : m_PromoTransactions)
        list.push_back(commands.PromoTransaction(transaction, showAds));

    // A new run starts without a deep link, so that the outcome of an earlier one does not decide
    // whether the lobby opens.
    m_HasDeeplink = false;
    m_DeeplinkProcessingState = std::make_shared<DeeplinkProcessingState>();
    // Only the first known activity is launched. With the types "other", "lottoCard" and
    // "deeplink", the first is skipped, the card is queued and the break leaves the last one out.
    for (const auto& activity : m_PromoLaunchActivities) {
        if (!activity || !GetIsKnownLaunchActivityType(*activity)) continue;
        m_HasDeeplink = true;
        // The activity does not own its response; if that is gone, the promo key is left empty.
        auto response = activity->PromoResponseVO.lock();
        m_DeeplinkPromoKey = response ? response->PromoKey() : std::string();
        // The state object is shared with the command, and HandleStartUpChecksComplete asks it
        // later whether the launch succeeded.
        list.push_back(commands.LaunchActivity(activity, m_DeeplinkProcessingState));
        break;
    }
    // The lobby data is only needed ahead of a launch activity.
    if (!m_HasDeeplink) list.erase(list.begin() + static_cast<std::ptrdiff_t>(lobbyDataIndex));

    m_PostLoginSequence = Make<Tarsil::Command::SequentialCommand>(list);
    m_PostLoginSequence->OnComplete().Add(this, [this] { HandleStartUpChecksComplete(); });
    m_PostLoginSequence->Execute();
}

void AppContent::HandleStartUpChecksComplete() {
    // The sequence disposes itself once its listeners have run.
    m_PostLoginSequence.reset();
    IsAppStartUpComplete = true;
    Log("Start Up Checks Complete");
    // Having queued a launch activity is not enough: if it did not succeed, the player gets the
    // lobby as if there had been none.
    if (m_HasDeeplink && m_DeeplinkProcessingState && m_DeeplinkProcessingState->DidSucceed()) {
        Log("YES Deeplink Detected. Skipping Main Menu");
        TrackAdAsDeeplinkAd = true;
    } else {
        Log("NO Deeplink Detected or it failed. Launching Main Menu");
        InitLottoModeAppMenu();
        Tarsil::Core::RunMonitor::ReportState("lobby-asked");
        auto lobby = PostLoginCommands::Current().ShowAppLobby();
        // Completion is only logged; the tracking and the VIP status below do not wait for the
        // lobby.
        lobby->OnComplete().Add(this, [] {
            Log(fmt::format("<color=#ff72d7>Time to reach Lobby: {0} seconds.</color>",
                            Engine::Time::realtimeSinceStartup()));
        });
        lobby->Execute();
    }
    // The launch promo is tracked only if the app was opened through a URL, whichever branch was
    // taken above.
    if (const auto url = Tarsil::DeepLink::LaunchURLUtil::GetLaunchURL(); url && !url->empty())
        TrackLaunchPromo(m_DeeplinkPromoKey);
    TrackAppLobbyLoad();
    ShowVipStatus();
}

// Ends whatever stage the post-login work has reached. The sign-in listeners go first, so that a
// late event cannot start the checks again during the teardown.
void AppContent::DisposePostLogin() {
    UnsubscribeUpgradeSignIn();
    UnsubscribeConnectSignIn();
    // As in HandlePostLogin, each member is emptied before its object is disposed.
    if (auto command = std::move(m_PendingPromoKeysCommand)) command->Dispose();
    if (auto sequence = std::move(m_PostLoginSequence)) sequence->Dispose();
    if (auto sequence = std::move(m_AdNetworksSequence)) sequence->Dispose();
    if (auto menu = std::move(m_AppMenu)) menu->Dispose();
    m_LottoModeAppMenuRedeemTokensItem.reset();
    m_SignInAppMenuItem.reset();
    m_SignOutAppMenuItem.reset();
    m_PromoTransactions.clear();
    m_PromoLaunchActivities.clear();
    m_DeeplinkProcessingState.reset();
}

}  // namespace Vexlo::Lotto
