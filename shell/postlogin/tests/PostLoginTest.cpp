/*
 * Drives AppContent's post-login checks and the hand-off into the app with recording steps in
 * place of the real commands. The fixture replaces every factory in PostLoginCommands::Current();
 * the commands they make write their names into one shared log as they run, and the tests compare
 * that log with the expected order. Outcomes are steered through fixture fields, which the
 * factories read when called, so a test sets them before it starts a run. Dialog answers and
 * sign-in results are played by hand, through the dialog's callbacks and the login events.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "ads/promo/PromoLaunchActivityVO.h"
#include "ads/promo/PromoResponseVO.h"
#include "ads/promo/PromoTransactionVO.h"
#include "ads/promo/PromoUtil.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "framework/command/AbstractCommand.h"
#include "framework/core/RunMonitor.h"
#include "framework/core/Settings.h"
#include "games/keno/clock/KenoController.h"
#include "platform/marketing/IMarketingSDK.h"
#include "platform/marketing/MarketingSDKStandIn.h"
#include "platform/push/NativePushUtils.h"
#include "platform/push/NativePushUtilsStandIn.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/DailyRewardBonusVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/StoredAppsFlyerConversionDataVO.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/LeanplumManager.h"
#include "shell/app/LeanplumVariables.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/app/PushNotificationManager.h"
#include "shell/app/tests/AttributionData.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/ViewAppMenuController.h"
#include "shell/context/AppContent.h"
#include "shell/deeplink/DeeplinkProcessingState.h"
#include "shell/postlogin/IPendingPromoKeysCommand.h"
#include "shell/postlogin/PostLoginCommands.h"

namespace {

namespace fs = std::filesystem;
using Vexlo::Common::Promo::PromoLaunchActivityVO;
using Vexlo::Common::Promo::PromoResponseVO;
using Vexlo::Common::Promo::PromoTransactionVO;
using Vexlo::Common::Promo::PromoUtil;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::DeeplinkProcessingState;
using Vexlo::Lotto::Login::ZombluUserLoginUtil;
using Vexlo::Lotto::PostLogin::IPendingPromoKeysCommand;
using Vexlo::Lotto::PostLogin::PostLoginCommands;
using Log = std::vector<std::string>;

// A step of the checks: notes its name when it runs, runs its hook, completes.
class Step : public Tarsil::Command::AbstractCommand {
public:
    // The log is held by reference, so it has to outlive the step; the fixture's own log does. A
    // step without a hook only notes its name and completes.
    Step(std::string name, Log& log, std::function<void()> hook = nullptr)
        : m_Name(std::move(name)), m_Log(log), m_Hook(std::move(hook)) {}

protected:
    // Completes before returning, so a chain of steps runs through within the call that started it
    // and a test can compare the log straight away. The hook comes before CompleteCommand()
    // because whoever waits for the completion may read what the hook has set.
    void ExecuteActual() override {
        m_Log.push_back(m_Name);
        if (m_Hook) m_Hook();
        CompleteCommand();
    }

private:
    std::string m_Name;
    Log& m_Log;
    std::function<void()> m_Hook;
};

// Stands in for the pending promo check with an answer fixed in advance. It owns its own vectors,
// so a test that changes the fixture's answer afterwards does not alter a command already made.
class PendingPromo : public IPendingPromoKeysCommand {
public:
    PendingPromo(Log& log, Transactions t, LaunchActivities a, bool upgrade)
        : m_Log(log), m_T(std::move(t)), m_A(std::move(a)), m_Upgrade(upgrade) {}
    const Transactions& GetTransactions() const override { return m_T; }
    const LaunchActivities& GetLaunchActivities() const override { return m_A; }
    bool UserNeedsUpgrade() const override { return m_Upgrade; }

protected:
    void ExecuteActual() override {
        m_Log.push_back("PendingPromoKeys");
        CompleteCommand();
    }

private:
    Log& m_Log;
    Transactions m_T;
    LaunchActivities m_A;
    bool m_Upgrade;
};

// The response is kept beside the lists built from it, and the entries in both lists point back to
// that same object.
struct PromoAnswer {
    std::shared_ptr<PromoResponseVO> response;
    IPendingPromoKeysCommand::Transactions transactions;
    IPendingPromoKeysCommand::LaunchActivities activities;
};

// One promo answer of this key with transactions and launch activities of these types.
PromoAnswer Answer(const std::string& key, std::vector<std::string> transactionTypes,
                   std::vector<std::string> activityTypes) {
    // One response is shared by all entries, so whichever launch activity is picked leads back to
    // the same key. Answer("P2", {"tokens"}, {"survey", "lottoTile"}) gives one transaction and
    // two activities, all pointing to the response made with "P2".
    PromoAnswer a{Make<PromoResponseVO>(key), {}, {}};
    for (const auto& type : transactionTypes) {
        auto t = Make<PromoTransactionVO>();
        t->Type = type;
        t->PromoResponseVO = a.response;
        a.transactions.push_back(t);
    }
    for (const auto& type : activityTypes) {
        auto l = Make<PromoLaunchActivityVO>();
        l->Type = type;
        l->PromoResponseVO = a.response;
        a.activities.push_back(l);
    }
    return a;
}

// Gives each test an app context with configuration and a player, and recording factories. The
// factories capture the fixture, so they must not be called after it is gone.
class PostLoginTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                    "0123456789abcdef");
        // Files the app writes under its persistent path land in the fixture's temporary folder.
        Engine::FileSystem::SetPersistentDataPath(dir.str());
        app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        // Needs app to be set already, since SetPlayer stores the user on that context.
        SetPlayer(1, true);
        // Current() returns the live table by reference, so these assignments reach the code under
        // test. Each lambda reads the fixture when it is called, which lets a test change answer
        // or needsUpgrade between two runs without installing anything again.
        auto& c = PostLoginCommands::Current();
        c.PendingPromoKeys = [this] {
            return Make<PendingPromo>(log, answer.transactions, answer.activities, needsUpgrade);
        };
        c.HideLoader = [this] { return Make<Step>("HideLoader", log); };
        c.CheckDailyRewardsMainMenu = [this] { return Make<Step>("DailyBonus", log); };
        // The amount goes into the logged name, so a bonus of 500 shows up as "CreatePassword:500"
        // and a wrong amount fails the comparison.
        c.CreatePassword = [this](uint64_t tokens) {
            return Make<Step>("CreatePassword:" + std::to_string(tokens), log);
        };
        c.CheckFacebookConnection = [this] { return Make<Step>("FacebookBonus", log); };
        c.CheckVexloConnection = [this] { return Make<Step>("AccountBonus", log); };
        c.LoadAppLobbyData = [this] { return Make<Step>("LobbyData", log); };
        // The ads flag becomes a suffix: a "tokens" transaction logs "PromoTransaction:tokens:ads"
        // with ads on and "PromoTransaction:tokens" without.
        c.PromoTransaction = [this](const std::shared_ptr<PromoTransactionVO>& t, bool showAds) {
            return Make<Step>("PromoTransaction:" + t->Type + (showAds ? ":ads" : ""), log);
        };
        c.LaunchActivity = [this](const std::shared_ptr<PromoLaunchActivityVO>& a,
                                  const std::shared_ptr<DeeplinkProcessingState>& state) {
            // Reports the outcome on the state the checks handed in, before the step completes.
            // The captured shared pointer keeps that state alive until then, and activitySucceeds
            // is read only when the hook runs.
            return Make<Step>("LaunchActivity:" + a->Type, log, [this, state] {
                if (activitySucceeds)
                    state->SetSucceeded(std::nullopt);
                else
                    state->SetFailed(std::nullopt);
            });
        };
        // The hook is copied into the step as it is made, so a test has to set onAdNetworks before
        // the hand-off starts; an empty one means no hook.
        c.InitAdNetworks = [this] { return Make<Step>("InitAdNetworks", log, onAdNetworks); };
        c.AndroidInitVungle = [this] { return Make<Step>("Vungle", log); };
        c.ShowAppLobby = [this] { return Make<Step>("ShowAppLobby", log); };
        // Logs the request to sign in instead of opening the flow. The flow's end has to be played
        // by the test, through the events of ZombluUserLoginUtil.
        AppContent::SetAccountSignInStarter([this](int32_t context, const std::string& regPath) {
            log.push_back("SignIn:" + std::to_string(context) + ":" + regPath);
        });
    }
    void TearDown() override {
        // This variable is static and would carry its value into the next test. The fixture's hold
        // on the context is also given up before the base class tears the engine down.
        Vexlo::Lotto::Common::Data::LeanplumVariables::ShowDeepLinkAd.reset();
        app.reset();
        EngineTest::TearDown();
    }

    // Replaces the whole user record rather than editing the present one, so nothing set on an
    // earlier user carries over.
    void SetPlayer(int32_t type, bool fullRegistered, const std::string& gmt = "G-1") {
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
        user->SetUserType(type);
        user->SetIsFullRegistered(fullRegistered);
        user->SetGMT(gmt);
        app->SetUserData(user);
    }
    // The dialog the app asked for last.
    std::shared_ptr<Vexlo::Lotto::Data::GenericErrorDataVO> LastDialog() const {
        // Null when no dialog has been asked for, so callers check the result before reading its
        // keys.
        return app->DialogRequests().empty() ? nullptr : app->DialogRequests().back().vo;
    }

    Engine::Testing::TempDir dir;
    std::shared_ptr<AppContent> app;
    Log log;
    PromoAnswer answer;
    bool needsUpgrade = false;
    bool activitySucceeds = false;
    std::function<void()> onAdNetworks;
};

// Runs the checks once per case on the same context and compares the complete step list, so an
// additional step fails as surely as a missing one. Only a launch activity that succeeds leaves
// out ShowAppLobby.
TEST_F(PostLoginTest, TheChecksRunInTheirOrderAndShowTheLobbyUnlessALaunchActivitySucceeded) {
    struct Case {
        const char* name;
        int32_t userType;
        bool bonus, hasPassword, showDeepLinkAd;
        PromoAnswer answer;
        bool activitySucceeds;
        // The exact log expected, from the first step to the last.
        Log steps;
        // The key expected as the deeplink promo's; empty when no launch activity of a known type
        // was pending.
        std::string promoKey;
    };
    // The steps of a run with nothing pending, short of the lobby. The password case spells out
    // its whole list because CreatePassword falls in the middle, between DailyBonus and
    // FacebookBonus.
    const Log basic{"PendingPromoKeys", "HideLoader", "DailyBonus", "FacebookBonus", "AccountBonus"};
    // Appends to a copy, leaving basic unchanged for the next case: with({"ShowAppLobby"}) gives
    // six steps.
    auto with = [&basic](Log more) {
        Log all = basic;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The password prompt needs a bonus, no password and a player who is not a guest: of the three
    // bonus cases only the last logs it. Unknown activity types count as none, so "survey" alone
    // brings neither LobbyData nor a deeplink key. With "survey", "lottoTile" and "deeplink"
    // pending, the first known one, "lottoTile", is launched and "deeplink" is left alone.
    // LobbyData then comes ahead of the transactions, and a failed activity still sets the key but
    // falls back to the lobby.
    const std::vector<Case> cases = {
        {"nothing pending", 1, false, false, false, {}, false, with({"ShowAppLobby"}), ""},
        {"a bonus for a guest without password",
         0,
         true,
         false,
         false,
         {},
         false,
         with({"ShowAppLobby"}),
         ""},
        {"a bonus for a player with a password", 2, true, true, false, {}, false, with({"ShowAppLobby"}), ""},
        {"a bonus for a player without password",
         2,
         true,
         false,
         false,
         {},
         false,
         {"PendingPromoKeys", "HideLoader", "DailyBonus", "CreatePassword:500", "FacebookBonus",
          "AccountBonus", "ShowAppLobby"},
         ""},
        {"two transactions, ads on", 1, false, false, true, Answer("P1", {"tokens", "message"}, {}), false,
         with({"PromoTransaction:tokens:ads", "PromoTransaction:message:ads", "ShowAppLobby"}), ""},
        {"only unknown activities", 1, false, false, false, Answer("P4", {}, {"survey"}), false,
         with({"ShowAppLobby"}), ""},
        {"an unknown activity, then two known ones", 1, false, false, false,
         Answer("P2", {"tokens"}, {"survey", "lottoTile", "deeplink"}), true,
         with({"LobbyData", "PromoTransaction:tokens", "LaunchActivity:lottoTile"}), "P2"},
        {"a known activity that fails", 1, false, false, false, Answer("P3", {}, {"lottoCard"}), false,
         with({"LobbyData", "LaunchActivity:lottoCard", "ShowAppLobby"}), "P3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        SetPlayer(c.userType, false);
        // Cleared first because the context is shared by the cases, and a bonus left from the
        // previous one would bring back the prompt.
        app->DailyRewardMainMenu = nullptr;
        if (c.bonus) {
            app->DailyRewardMainMenu = Make<Vexlo::Lotto::Data::DailyRewardBonusVO>();
            app->DailyRewardMainMenu->BonusAmount = 500;
        }
        ZombluUserLoginUtil::SetHasPassword(c.hasPassword);
        Vexlo::Lotto::Common::Data::LeanplumVariables::ShowDeepLinkAd =
            std::make_shared<Platform::Marketing::BoolVariable>("ShowDeepLinkAd", c.showDeepLinkAd);
        answer = c.answer;
        activitySucceeds = c.activitySucceeds;
        // A successful activity turns this on and the next case expects it off, so each case
        // starts from false.
        app->TrackAdAsDeeplinkAd = false;
        // The count runs on across the cases, so only its growth is compared.
        const int vipBefore = app->ShowVipStatusCount();

        app->HandlePostLogin();
        EXPECT_EQ(log, c.steps);
        EXPECT_TRUE(app->IsAppStartUpComplete);
        EXPECT_EQ(app->DeeplinkPromoKey(), c.promoKey);
        EXPECT_EQ(app->TrackAdAsDeeplinkAd, c.activitySucceeds);
        // The sizes have to match exactly, so a run must replace the list of the run before: two
        // entries after the "P1" case, none after "P4".
        EXPECT_EQ(app->PendingPromoTransactions().size(), c.answer.transactions.size());
        EXPECT_EQ(app->ShowVipStatusCount(), vipBefore + 1) << "the VIP badges come last";
    }
}

// Stops the checks at the upgrade prompt, then answers it in four ways. Signing in by either
// success event leads to a restart; a failed sign-in or a decline lets the same run of checks
// carry on.
TEST_F(PostLoginTest, TheUpgradePromptSignsInAndRestartsOrGoesOnWithTheChecks) {
    struct Case {
        const char* name;
        int button;             // 1 accept, 2 decline
        const char* signInEnd;  // the flow's end after an accept
        bool restarts;
    };
    for (const Case& c :
         {Case{"accept, signed in", 1, "refresh", true}, Case{"accept, plain success", 1, "success", true},
          Case{"accept, failed", 1, "failure", false}, Case{"decline", 2, "", false}}) {
        SCOPED_TRACE(c.name);
        // A fresh context per case: a restart's gate lasts for the context's life.
        app->Dispose();
        // Disposing comes first, so that Instance() hands out a new context and not the one with
        // the gate closed.
        app = AppContent::Instance();
        log.clear();
        needsUpgrade = true;
        // The PromoUtil members are static and outlive the context, so each case sets up its
        // refused key again.
        PromoUtil::sz_ErroredPromos = {"NEEDS-GOLD"};
        PromoUtil::m_userNeedsUpgrade = true;
        // Emptied so that the size of 1 expected after a restart can only be the refused key.
        PromoUtil::sz_PendingPromo.clear();
        const int restartsBefore = app->RestartCount();

        app->HandlePostLogin();
        EXPECT_EQ(log, (Log{"PendingPromoKeys"})) << "the checks wait for the answer";
        auto vo = LastDialog();
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->HeaderKey, "CP_USER_NEEDS_UPGRADE_HEADER");
        EXPECT_EQ(vo->MessageKey, "CP_USER_NEEDS_UPGRADE_BODY");
        EXPECT_EQ(vo->ActionKeyOne, "CP_USER_NEEDS_UPGRADE_BTN_YES");
        EXPECT_EQ(vo->ActionKeyTwo, "CP_USER_NEEDS_UPGRADE_BTN_NO");
        EXPECT_TRUE(vo->AutoCloseActionBtnOne && vo->AutoCloseActionBtnTwo);
        // Switched off before the answer, so that a pending check made from here on would not ask
        // for the upgrade again. The prompt already shown is not affected.
        needsUpgrade = false;
        log.clear();
        if (c.button == 1) {
            // Calling the dialog's callback stands for pressing its button; the sign-in starter is
            // expected to be called within it.
            vo->ActionCallbackOne();
            EXPECT_EQ(log, (Log{"SignIn:0:api/1.0/lotto/"}));
            log.clear();
            const std::string end = c.signInEnd;
            if (end == "refresh") {
                ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Invoke(nullptr);
                // The refresh has already asked for the restart, so this call has to be stopped at
                // the gate: the log stays empty and the restart count has grown by one, not two.
                app->HandlePostLogin();  // what the flow does after a refresh
            } else if (end == "success") {
                ZombluUserLoginUtil::OnLoginFlowSuccess.Invoke(nullptr);
            } else {
                ZombluUserLoginUtil::OnLoginFlowFailure.Invoke(nullptr);
            }
        } else {
            vo->ActionCallbackTwo();
        }
        EXPECT_EQ(app->RestartCount() - restartsBefore, c.restarts ? 1 : 0);
        EXPECT_EQ(app->NeedsToRestartDueToLogin(), c.restarts);
        if (c.restarts) {
            EXPECT_TRUE(log.empty()) << "no checks while the restart is on its way";
            EXPECT_EQ(PromoUtil::sz_PendingPromo.size(), 1u) << "the refused key is queued again";
        } else {
            // PendingPromoKeys is absent because the log was cleared after it ran: the checks
            // continue from where they waited instead of starting over.
            EXPECT_EQ(log,
                      (Log{"HideLoader", "DailyBonus", "FacebookBonus", "AccountBonus", "ShowAppLobby"}));
            EXPECT_TRUE(PromoUtil::sz_ErroredPromos.empty()) << "the refused keys are forgotten";
        }
        // Whichever way the flow ended, a later sign-in hears nothing of it.
        log.clear();
        // All three events are raised whatever the case was, since listeners left on any of them
        // could restart the app or run the checks during an unrelated sign-in.
        const int restarts = app->RestartCount();
        ZombluUserLoginUtil::OnLoginFlowMainViewRefresh.Invoke(nullptr);
        ZombluUserLoginUtil::OnLoginFlowSuccess.Invoke(nullptr);
        ZombluUserLoginUtil::OnLoginFlowFailure.Invoke(nullptr);
        EXPECT_EQ(app->RestartCount(), restarts);
        EXPECT_TRUE(log.empty());
    }
}

// Follows the whole hand-off and looks at the app from inside the InitAdNetworks step, the one
// moment when preparation must be finished and the checks must not have begun. It runs twice, to
// cover an attribution payload that matches the stored one and one that differs.
TEST_F(PostLoginTest, TheHandOffPreparesTheAppInOrderThenRegistersTheAdNetworksThenRunsTheChecks) {
    for (bool payloadChanged : {false, true}) {
        SCOPED_TRACE(payloadChanged);
        app->Dispose();
        app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Config->SetKenoTimeForActivitiesThreshold(12);
        app->AppData->Config->SetKenoCheckPathRepeatInterval(7);
        // Read back further down through GetKenoColorForCard(0), which shows that the keno
        // controller took its colours from this configuration.
        app->AppData->Config->KenoCardColors = {Engine::Color::red()};
        auto saved = Make<Vexlo::Lotto::Data::LocalUserVO>();
        saved->EmailAddress = "sam@example.com";
        saved->SetEmailHash("EMH-1");
        app->PendingLocalLoadUserData = saved;
        // The new context has its own user, so the player is set again after the disposal; the GMT
        // "G-7" is looked for among the handled promo identities.
        SetPlayer(1, true, "G-7");
        app->UserData()->SetOAT("O-7");
        auto marketing = Make<Platform::Marketing::MarketingSDKStandIn>();
        // Installed ahead of the LeanplumManager, so that the calls made during the hand-off are
        // recorded where the hook can read them.
        Platform::Marketing::MarketingSDK::SetCurrent(marketing);
        app->LeanplumManager = Make<Vexlo::Common::SDK::LeanplumManager>(true);
        app->LeanplumManager->Init("1.0", "app", "key", "device", "", {});
        app->PushNotificationManager =
            Make<Vexlo::Lotto::SDK::PushNotificationManager>(true, std::vector<std::string>{"promo"});
        Vexlo::Testing::GiveAttributionData(R"({"af_status":"Non-organic","encsso":"ENC-NEW"})");
        app->StoredAppsFlyerConversionData = Make<Vexlo::Lotto::Data::StoredAppsFlyerConversionDataVO>();
        // The arriving payload carries "ENC-NEW". A stored "ENC-OLD" makes it new and the record
        // is written; a stored "ENC-NEW" makes it known and no file may appear.
        app->StoredAppsFlyerConversionData->ENCSSO = payloadChanged ? "ENC-OLD" : "ENC-NEW";
        const std::string attributionFile = app->GetLocalAppsFlyerFilePath();
        // Removed beforehand, so that the file's presence at the end speaks for this round alone.
        fs::remove(attributionFile);
        // The lists are static and the hook expects exactly one entry in each, so entries from an
        // earlier round have to go.
        PromoUtil::sz_HandledGMTs.clear();
        PromoUtil::sz_HandledEmails.clear();
        PromoUtil::sz_HandledEmailHashes.clear();
        log.clear();

        Log seenAtAdNetworks;
        const int postLoginReports = Tarsil::Core::RunMonitor::Count("post-login");
        // Takes a snapshot when the ad networks are registered. Most entries appear in the order
        // the hook tests for them, so they prove that something was done by then, not in which
        // order. Only SetUserAttributes and SetUserId are listed in the order of the recorded
        // calls.
        onAdNetworks = [&] {
            auto a = AppContent::Instance();
            if (a->BlockerController()) seenAtAdNetworks.push_back("blocker");
            if (a->KenoController()) seenAtAdNetworks.push_back("keno clock");
            if (a->AppMenuController()) seenAtAdNetworks.push_back("app menu");
            for (const auto& call : marketing->Calls())
                if (call.method == "SetUserAttributes" || call.method == "SetUserId")
                    seenAtAdNetworks.push_back(call.method);
            if (PromoUtil::sz_HandledGMTs == std::vector<std::string>{"G-7"} &&
                PromoUtil::sz_HandledEmails == std::vector<std::string>{"sam@example.com"} &&
                PromoUtil::sz_HandledEmailHashes == std::vector<std::string>{"EMH-1"})
                seenAtAdNetworks.push_back("promo identities");
            const auto& calls = Platform::Push::NativePushUtils::StandIn()->Calls();
            // Looks at the last push call only, so another push call after the clearing would
            // leave this entry out.
            if (!calls.empty() && calls.back() == "clearNotifications")
                seenAtAdNetworks.push_back("notifications");
            // Noted only if the checks have already reported; the list expected below has no such
            // entry, so an early start fails the test.
            if (Tarsil::Core::RunMonitor::Count("post-login") != postLoginReports)
                seenAtAdNetworks.push_back("post-login already");
        };
        const int postLogins = app->PostLoginCount();

        app->HandleEnterIntoAppCommandComplete();
        EXPECT_TRUE(Tarsil::Core::RunMonitor::Reached("boot-end"));
        EXPECT_EQ(seenAtAdNetworks, (Log{"blocker", "keno clock", "app menu", "SetUserAttributes",
                                         "SetUserId", "promo identities", "notifications"}));
        // The ad network steps come first and the checks follow without a further call from the
        // test.
        EXPECT_EQ(log, (Log{"InitAdNetworks", "Vungle", "PendingPromoKeys", "HideLoader", "DailyBonus",
                            "FacebookBonus", "AccountBonus", "ShowAppLobby"}));
        EXPECT_EQ(app->PostLoginCount(), postLogins + 1);
        EXPECT_TRUE(Tarsil::Core::RunMonitor::Reached("post-login"));
        EXPECT_TRUE(Tarsil::Core::RunMonitor::Reached("lobby-asked"));
        ASSERT_NE(app->KenoController(), nullptr);
        EXPECT_EQ(app->KenoController()->GetKenoColorForCard(0), Engine::Color::red())
            << "the configuration's colours";
        // Counted before the second Init(), so that the line it logs shows up as growth.
        const size_t errors = Engine::Log::Lines().size();
        app->KenoController()->Init();
        EXPECT_TRUE(Engine::Log::Contains("Init")) << "a second start only logs";
        EXPECT_GT(Engine::Log::Lines().size(), errors);

        // The attribution record is written in the background, only for a new payload.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Steps the engine and yields so that the background write can finish, for five seconds at
        // most. With an unchanged payload there is nothing to wait for and the loop is skipped.
        while (payloadChanged && !fs::exists(attributionFile) && std::chrono::steady_clock::now() < limit) {
            Engine::Runtime::Step(0);
            std::this_thread::yield();
        }
        // Gives an unwanted write a little time to show itself before the file is looked for.
        Frames(2);
        EXPECT_EQ(fs::exists(attributionFile), payloadChanged);
        // The hook refers to locals of this round, so it must not stay installed once they go out
        // of scope.
        onAdNetworks = nullptr;
    }
}

// Closes the gate directly through the login success handler, without the prompt. The checks are
// asked for twice because the gate has to hold for every later call, not just swallow the first;
// neither may log a step or report "post-login".
TEST_F(PostLoginTest, ARestartForASignInBlocksEveryLaterRunOfTheChecks) {
    app->HandleOnVexloLoginFlowSuccess();
    EXPECT_TRUE(app->NeedsToRestartDueToLogin());
    log.clear();
    const int before = Tarsil::Core::RunMonitor::Count("post-login");
    app->HandlePostLogin();
    app->HandlePostLogin();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Tarsil::Core::RunMonitor::Count("post-login"), before);
}

}  // namespace
