/*
 * Drives the static sign-in flow in ZombluUserLoginUtil against a local game server and checks
 * what comes out of it: requests, dialogs, saves, logged steps and tracking calls. An entry point
 * starts a flow, network frames are run until it ends, and the shared watch counts its success and
 * failure events while the app context lists its dialogs. Flow state, log and app context outlive
 * a single run, so tests that loop over cases reset what they are about to read again. The second
 * fixture builds on the first to cover the two connection bonuses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookManager.h"
#include "accounts/prompts/AccountSuggestionModalController.h"
#include "accounts/prompts/EmailConfirmationPromptController.h"
#include "accounts/prompts/MergeAccountErrorController.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "accounts/signin/tests/SignInFixture.h"
#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "framework/core/Settings.h"
#include "platform/facebook/FacebookSDKStandIn.h"
#include "server/data/AccountMergeSuggestionVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/app/LoadLocalUserDataCommand.h"
#include "shell/app/LocalFileCipher.h"
#include "shell/context/AppContent.h"

using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Login::LoginAction;
using M = Vexlo::Lotto::Login::ZombluUserLoginUtil;

namespace {

// These paths serve both to prepare an answer and to look up what the server received. They lie
// under auth, although the entry points are handed the lotto base path.
constexpr char GUEST[] = "/api/1.0/auth/load-guest-user";
constexpr char EMAIL[] = "/api/1.0/auth/load-email-user";
constexpr char FACEBOOK[] = "/api/1.0/auth/load-facebook-user";

class SignInFlowTest : public Vexlo::Testing::GameServerFixture {
protected:
    // The order matters: the data folder is set before a path to the player file is asked for, and
    // Install puts the scripted save in place before a flow can run. The pending player is created
    // anew because SavedPlayer and the checks go through that pointer.
    void SetUp() override {
        GameServerFixture::SetUp();
        Engine::FileSystem::SetPersistentDataPath(folder.str());
        watch.Install();
        AppContent::Instance()->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    }

    // A saved player on the device: its file and its fields in memory.
    void SavedPlayer(const std::string& gmt, int userType) {
        // This is the app context's own object and not a copy, so the fields set here are what a
        // stored login finds.
        auto pending = Pending();
        pending->GMT = gmt;
        pending->UserType = userType;
        // A fixed value that shows a wipe: it is still there after a harmless failure and empty
        // after a refusal.
        pending->EmailAddress = "saved-address";
        // The content is a placeholder, since the tests that use it only ask whether the file
        // exists. The temporary stream closes at the end of the statement, so the file is complete
        // before a flow starts.
        std::ofstream(SavedFile()) << "saved";
    }
    static std::string SavedFile() { return AppContent::Instance()->GetLocalUserDataFilePath(); }
    static bool SavedFileExists() { return std::filesystem::exists(SavedFile()); }
    static std::shared_ptr<Vexlo::Lotto::Data::LocalUserVO> Pending() {
        return AppContent::Instance()->PendingLocalLoadUserData;
    }

    // A fatal dialog counts as an end as well, so a run does not hang on a success or failure
    // event. Old counts or an old fatal dialog make this true at once, which is why looping tests
    // clear them between cases.
    bool Ended() const { return watch.successes + watch.failures > 0 || !watch.Fatals().empty(); }
    // Runs the flow to its end; a sign-in dialog on the way is closed.
    void RunFlow() {
        // The lambda fits RunUntilNetwork, which can also take a limit, to the one-argument runner
        // that the watch expects.
        watch.RunClosingDialogs([](std::function<bool()> p) { RunUntilNetwork(p); },
                                [this] { return Ended(); });
    }

    // Sets the path with an entry point (an e-mail flow fails at once, its first steps being still to
    // come; a Facebook flow waits at the log-in, whose dialog stays open), then runs the given steps
    // on that path.
    void RunStepsOnPath(void (*entry)(const std::string&), std::vector<LoginAction> steps) {
        auto sdk = Make<Platform::Facebook::FacebookSDKStandIn>();
        sdk->SetInitialized(true);
        // With no reply the Facebook flow stays at the log-in, so it cannot run on and use up an
        // answer scripted for the steps under test.
        sdk->SetLogInReply(Platform::Facebook::FacebookSDKStandIn::LogInReply::Never);
        Platform::Facebook::FacebookSDK::SetCurrent(sdk);
        entry("api/1.0/lotto/");
        watch.failures = 0;
        // Cleared before the new steps are queued, so the log holds those steps first and then
        // whatever the flow adds. FacebookLoadDetoursByPath relies on this when it strips the
        // first two entries.
        Engine::Log::Clear();
        // Removes the steps left by the entry point but keeps the path it chose, on which the
        // detours depend. It has to come before the queueing below, or the new steps would be
        // dropped too.
        M::ResetLoginActionsQueue();
        for (auto& s : steps)
            M::QueueLoginAction(std::move(s));
        // Queueing alone starts nothing; this call runs the first step.
        M::TriggerNextLoginAction();
    }

    // Makes a marker step that notes its name and does not trigger the next one, so the queue
    // stops there. It captures the fixture and must not run after the test is over.
    LoginAction Reached(const std::string& name) {
        return {name, [this, name] { reached.push_back(name); }};
    }

    Engine::Testing::TempDir folder;
    // Install registers handlers that hold this object's address, so the watch must stay in place
    // while flows can still raise events.
    Vexlo::Testing::SignInWatch watch;
    std::vector<std::string> reached;
};

TEST_F(SignInFlowTest, FirstLaunchBecomesAGuestAndSaves) {
    M::InitialLoginViaGuest("api/1.0/lotto/");
    // Checked before any frame is run, so the loader must have been requested inside the entry
    // call itself.
    EXPECT_TRUE(AppContent::Instance()->IsViewLottoLoaderShown()) << "the loader comes first";
    RunFlow();
    EXPECT_EQ(watch.successes, 1);
    const auto sent = server->Http().ReceivedOn(GUEST);
    // Stops the test here if the count is wrong, since the next check indexes the first request.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].Query("gmt").has_value()) << "a new guest has no id yet";
    EXPECT_TRUE(Vexlo::Testing::IsServerMadeGmt(Pending()->GMT)) << Pending()->GMT;
    EXPECT_EQ(Pending()->FullName(), "Guest");
    EXPECT_EQ(Pending()->UserType, 0);
    EXPECT_EQ(watch.save->executed, 1);
    EXPECT_EQ(watch.Events(), std::vector<std::string>{"CATCHALL_USERREGISTERED"});
    // The fresh identity goes to the marketing service before the load (the signed-in record is still
    // the fixture's) and the new guest after it (its level is a number, left out here), then the
    // flow's end adds the registration level.
    EXPECT_EQ(watch.UserAttributes(),
              (std::vector<std::pair<std::string, std::string>>{{"UFirstName", "Guest"},
                                                                {"UGMT", "G-1"},
                                                                {"UCurrentSegments", ""},
                                                                {"UFirstName", "Guest"},
                                                                {"UGMT", Pending()->GMT},
                                                                {"UCity", "Springfield"},
                                                                {"UState", "IL"},
                                                                {"UCurrentSegments", "CUSTV"},
                                                                {"UVexloRegLevel", "Guest"},
                                                                {"USER_IS_FACEBOOK_CONNECTED", "False"}}));
}

// The first-time guest's fresh identity goes to the marketing and attribution services before its
// load (the app's empty player record has no ids yet) and again after it, with the loaded id.
TEST_F(SignInFlowTest, ANewGuestGoesToTheServicesBeforeAndAfterItsLoad) {
    watch.InstallAttribution();
    AppContent::Instance()->SetUserData(Make<Vexlo::Lotto::Data::UserDataVO>(false));
    const auto mark = watch.StartPushes();
    M::InitialLoginViaGuest("api/1.0/lotto/");
    // No frame has run since the entry call, so no answer can have been handled. The dash is the
    // watch's sign for a push without an id.
    EXPECT_EQ(watch.MarketingSince(mark), std::vector<std::string>{"push UGMT=-"}) << "before the answer";
    // The trailing space is intended: the watch joins the method name, a space and the id, and the
    // id is still empty.
    EXPECT_EQ(watch.AttributionSince(mark), std::vector<std::string>{"SetCustomerUserID "});
    RunFlow();
    ASSERT_EQ(watch.successes, 1);
    // The server made the new guest's gmt.
    const std::string gmt = AppContent::Instance()->UserData()->GMT();
    EXPECT_TRUE(Vexlo::Testing::IsServerMadeGmt(gmt)) << gmt;
    // The same mark is used again, so the push seen before the answer is expected once more at the
    // head of the list.
    EXPECT_EQ(watch.MarketingSince(mark),
              (std::vector<std::string>{"push UGMT=-", "push UGMT=" + gmt, "SetUserAttributes UVexloRegLevel",
                                        "SetUserAttributes USER_IS_FACEBOOK_CONNECTED"}));
    EXPECT_EQ(watch.AttributionSince(mark),
              (std::vector<std::string>{"SetCustomerUserID ", "SetCustomerUserID " + gmt}));
}

TEST_F(SignInFlowTest, TheAppsOwnSaveWritesThePlayerFileThatTheNextStartReads) {
    Tarsil::Core::Settings::Set(Vexlo::Lotto::App::LocalFileCipher::SETTING_LOCAL_FILE_KEY,
                                "tst-Key-7Qm2Xw9");
    // Replaces the scripted save that Install set, so that this flow really writes the player
    // file.
    M::SaveCommandFactory = M::DefaultSaveCommand;
    M::InitialLoginViaGuest("api/1.0/lotto/");
    RunFlow();
    ASSERT_EQ(watch.successes, 1);
    EXPECT_TRUE(watch.Fatals().empty());

    auto app = AppContent::Instance();
    // An empty player takes the place of the one the flow filled, so the values checked below can
    // only come from the load.
    app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    bool loaded = false;
    auto load = Make<Vexlo::Lotto::Command::LoadLocalUserDataCommand>();
    // The handler is added before Execute, so a load that completes at once is noticed too.
    load->OnComplete().Add([&] { loaded = true; });
    load->Execute();
    RunUntilNetwork([&] { return loaded; });
    EXPECT_TRUE(Vexlo::Testing::IsServerMadeGmt(app->PendingLocalLoadUserData->GMT))
        << app->PendingLocalLoadUserData->GMT;
    EXPECT_EQ(app->PendingLocalLoadUserData->FullName(), "Guest");
}

TEST_F(SignInFlowTest, StoredGuestSendsItsIdWithoutTheLoader) {
    SavedPlayer("G-SAVED", 0);
    M::StoredLoginViaGuest("api/1.0/lotto/");
    RunFlow();
    EXPECT_EQ(watch.successes, 1);
    EXPECT_EQ(server->Http().ReceivedOn(GUEST).back().Query("gmt"), "G-SAVED");
    EXPECT_TRUE(AppContent::Instance()->LoaderRequests().empty());
    EXPECT_TRUE(watch.Events().empty()) << "only a new guest is a registration";
}

// Only an answer that carries an error code wipes the saved player. A server error, a cut
// connection or unreadable text says nothing about the account, so the file and the fields in
// memory must survive.
TEST_F(SignInFlowTest, FailedGuestLoadKeepsTheSavedPlayerUnlessTheAnswerRefusedIt) {
    struct Case {
        const char* name;
        Answer answer;
        bool wiped;
    };
    const std::vector<Case> cases = {
        {"server error", Answer::Status(500), false},
        {"connection cut", Answer::Json("{}").CloseConnection(), false},
        {"unreadable answer", Answer::Json("<html>"), false},
        {"refused with a code", Answer::Json(R"({"errorCode":100,"errorDescription":"unknown user"})"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedPlayer("G-SAVED", 0);
        AppContent::Instance()->Init();  // no dialogs of the case before
        server->Http().ScriptNext(GUEST, c.answer);
        M::StoredLoginViaGuest("api/1.0/lotto/");
        RunUntilNetwork([] { return !Vexlo::Testing::SignInWatch::Fatals().empty(); }, 20);
        ASSERT_FALSE(watch.Fatals().empty());
        EXPECT_EQ(watch.Fatals().back()->errorContext, "FatalErrorLoadingUserDataFromServer");
        // The failed load, then the fatal screen's own event.
        EXPECT_EQ(watch.Events(), (std::vector<std::string>{"DEBUG_UNABLETOLOADUSERDATA", "CRITICAL_ERROR"}));
        EXPECT_EQ(SavedFileExists(), !c.wiped);
        EXPECT_EQ(Pending()->EmailAddress, c.wiped ? "" : "saved-address");
        EXPECT_EQ(watch.save->executed, 0);
        EXPECT_EQ(server->Http().ReceivedOn(GUEST).size(), 1u) << "an answer is not retried";
        // Emptied so that the count of one request holds for each case and does not add up over
        // the loop.
        server->Http().ClearReceived();
        // Dispose ends the context's state, so the server address, the watch's services and copy,
        // and the pending player are set up again for the next case.
        AppContent::Instance()->Dispose();
        AppContent::Instance()->Environment = server->BaseURL();
        watch.Install();
        AppContent::Instance()->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
    }
}

TEST_F(SignInFlowTest, FailedNewGuestHidesTheLoaderBeforeTheFatalError) {
    server->Http().ScriptNext(GUEST, Answer::Status(503));
    M::InitialLoginViaGuest("api/1.0/lotto/");
    RunUntilNetwork([] { return !Vexlo::Testing::SignInWatch::Fatals().empty(); }, 20);
    using L = AppContent::LoaderRequest;
    // The run stops once the fatal dialog appears, so a Hide in this list was already requested by
    // then.
    EXPECT_EQ(AppContent::Instance()->LoaderRequests(), (std::vector<L>{L::Show, L::Hide}));
}

TEST_F(SignInFlowTest, AnOlderFlowsLateAnswerCannotAdvanceANewerFlow) {
    SavedPlayer("G-SAVED", 0);
    // The answer is held back until ReleaseStalled and names a player that the newer flow must
    // never take over.
    server->Http().ScriptNext(GUEST, Answer::Json(Vexlo::Testing::GuestAnswer("G-STALE")).Stall());
    M::StoredLoginViaGuest("api/1.0/lotto/");
    // Waits until the first request has arrived, so that the stalled answer is spent on it and not
    // on the second flow's request.
    RunUntilNetwork([this] { return server->Http().ReceivedOn(GUEST).size() == 1; });
    // Keeps the newer flow open at its save, which leaves time to see whether the late answer ends
    // it or starts a second save.
    watch.save->waits = true;
    M::InitialLoginViaGuest("api/1.0/lotto/");  // a new flow while the first one waits
    server->Http().ReleaseStalled();
    // Both answers handled: only the new flow's answer names the new guest.
    RunUntilNetwork([] { return Vexlo::Testing::IsServerMadeGmt(Pending()->GMT); });
    EXPECT_EQ(watch.successes, 0) << "nothing may end the new flow while its save still runs";
    EXPECT_EQ(watch.save->executed, 1);
    ASSERT_TRUE(watch.save->waiting);
    // Release clears this waiting pointer itself and keeps its own reference until the command has
    // completed.
    watch.save->waiting->Release();
    EXPECT_EQ(watch.successes, 1);
    // G-STALE would fail here: it has 7 characters where 24 are required, and it lacks the
    // G-LOCAL- prefix.
    EXPECT_TRUE(Vexlo::Testing::IsServerMadeGmt(Pending()->GMT)) << Pending()->GMT;
}

TEST_F(SignInFlowTest, EmailLoadAnswers) {
    struct Case {
        const char* fixture;
        std::vector<std::string> inserted;  // logged inserts after the load
        std::vector<std::string> queuedAfter;
        bool wiped;
        bool hasPassword;
    };
    const std::vector<Case> cases = {
        {"", {}, {}, false, true},
        {"email-exists", {}, {"HandleAlreadyExistingVexloGoldUser", "DispatchFailure"}, true, false},
        {"silver-account-exists",
         {},
         {"HandleAlreadyExistingVexloSilverUser", "DispatchFailure"},
         true,
         false},
        {"merge",
         {"1, ShowAccountMergeError", "2, LoadEmailUserDataFromServer", "3, CheckIfVexloUserIsFacebookUser"},
         {},
         false,
         false},
        {"server-error", {}, {"FatalErrorLoadingUserDataFromServer"}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        SavedPlayer("saved-address", 1);
        server->SetCase(EMAIL, c.fixture);
        Engine::Log::Clear();
        M::StoredLoginViaVexlo("api/1.0/lotto/");
        // The merge screen is no sign-in dialog and is not closed by the helper, so its appearance
        // has to end the run as well.
        watch.RunClosingDialogs([](std::function<bool()> p) { RunUntilNetwork(p); },
                                [this] { return Ended() || M::MergeAccountError(); });
        // The merge screen waits for the player; here he declines.
        if (M::MergeAccountError()) M::HandleMergeAccountOnCancelled();
        const auto inserts = watch.LoggedLines("InsertLoginAction: ");
        // At most three inserts are compared, so steps added once the merge is declined do not
        // count. Where none is expected, a single insert already fails the check.
        EXPECT_EQ(
            std::vector<std::string>(inserts.begin(), inserts.begin() + std::min(inserts.size(), size_t{3})),
            c.inserted);
        // Leaves out the ordinary steps of the path, so that a branch's own steps come first in
        // the list.
        std::vector<std::string> queued;
        for (const auto& q : watch.LoggedLines("QueueLoginAction: "))
            if (q != "LoadEmailUserDataFromServer" && q != "CheckIfVexloUserIsFacebookUser" &&
                q != "HideLoader")
                queued.push_back(q);
        // An empty expectation means that the queue is not checked for this case, not that it must
        // be empty.
        if (!c.queuedAfter.empty()) {
            ASSERT_GE(queued.size(), c.queuedAfter.size());
            EXPECT_EQ(std::vector<std::string>(queued.begin(), queued.begin() + c.queuedAfter.size()),
                      c.queuedAfter);
        }
        EXPECT_EQ(SavedFileExists(), !c.wiped);
        EXPECT_EQ(M::HasPassword(), c.hasPassword);
        if (std::string(c.fixture) == "merge") {
            ASSERT_TRUE(M::AccountMergeData());
            EXPECT_EQ(M::AccountMergeData()->size(), 1u);
        }
        // Without this reset Ended would hold at once in the next case and its answer would never
        // be awaited. Init removes the old dialogs, and the logout wipe clears the flow's static
        // state, such as the merge data.
        watch.failures = watch.successes = 0;
        AppContent::Instance()->Init();
        M::WipeStateOnLogout();
    }
}

TEST_F(SignInFlowTest, PreviousIdAndEmailGoOnlyWhenTheyDiffer) {
    struct Case {
        std::optional<std::string> oldUUID, oldEmail;
        std::optional<std::string> previousGmt, previousEmail;
    };
    // The first case names the player already signing in, so nothing counts as previous; the
    // second differs in both values, so both are sent; the third has nothing to send.
    const Case cases[] = {
        {"saved-address", "saved-address", std::nullopt, std::nullopt},
        {"G-OLD", "old-address", "G-OLD", "old-address"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SavedPlayer("saved-address", 1);
        M::SetMergeRequest(c.oldUUID, c.oldEmail, false);
        M::StoredLoginViaVexlo("api/1.0/lotto/");
        RunFlow();
        // Requests pile up over the loop, so the last one belongs to this case.
        const auto sent = server->Http().ReceivedOn(EMAIL).back();
        EXPECT_EQ(sent.Query("gmt"), "saved-address");
        EXPECT_EQ(sent.Query("previousGmt"), c.previousGmt);
        EXPECT_EQ(sent.Query("previousEmail"), c.previousEmail);
        EXPECT_FALSE(M::OldUUID()) << "a valid answer clears the previous player";
        EXPECT_FALSE(M::OldEmail());
        watch.failures = watch.successes = 0;
    }
}

TEST_F(SignInFlowTest, FacebookLoadDetoursByPath) {
    struct Case {
        void (*entry)(const std::string&);
        const char* answer;
        std::vector<std::string> inserted;
        std::vector<std::string> branch;
    };
    // Codes 203, 204 and 205 redirect the flow, but so does a code of 0 when suggestion or merge
    // data comes with it. A zero code alone therefore does not mean that the next step may run.
    const char* recognised = R"({"errorCode":203,"errorDescription":"userRecognized"})";
    const char* suggestion =
        R"({"errorCode":0,"accountSuggestion":[{"email":"a","maskedEmail":"a*","tokenBalance":5,"tokenTransactionDate":""}]})";
    const char* merge =
        R"({"errorCode":0,"mergeData":[{"email":"m","level":1,"tokenTotal":2,"type":"previous"}]})";
    const char* gold = R"({"errorCode":204,"errorDescription":"emailAccountExists"})";
    const char* silver = R"({"errorCode":205,"errorDescription":"silverEmailAccountExists"})";
    // A detour shows its screen and then loads again. On the initial path the loader is hidden
    // before the screen and shown after it; the stored path has no loader steps. The gold and
    // silver answers insert nothing and queue a branch that ends in failure.
    const std::vector<Case> cases = {
        {&M::InitialLoginViaFacebook,
         recognised,
         {"1, HideLoader", "2, ShowEmailConfirmationPrompt", "3, ShowLoader",
          "4, LoadFacebookUserDataFromServer"},
         {}},
        {&M::StoredLoginViaFacebook,
         recognised,
         {"1, ShowEmailConfirmationPrompt", "2, LoadFacebookUserDataFromServer"},
         {}},
        {&M::InitialLoginViaFacebook,
         suggestion,
         {"1, HideLoader", "2, ShowAccountSuggestionModal", "3, ShowLoader",
          "4, LoadFacebookUserDataFromServer"},
         {}},
        {&M::StoredLoginViaFacebook,
         merge,
         {"1, ShowAccountMergeError", "2, LoadFacebookUserDataFromServer"},
         {}},
        {&M::InitialLoginViaFacebook,
         gold,
         {},
         {"HideLoader", "HandleFacebookUserShouldBeGoldVexloUser", "DispatchFailure"}},
        {&M::StoredLoginViaFacebook,
         silver,
         {},
         {"HandleFacebookUserShouldBeSilverVexloUser", "DispatchFailure"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Scripted before the steps are set up, because RunStepsOnPath triggers the load right
        // away.
        server->Http().ScriptNext(FACEBOOK, Answer::Json(c.answer));
        RunStepsOnPath(c.entry, {{"LoadFacebookUserDataFromServer", &M::LoadFacebookUserDataFromServer},
                                 Reached("after")});
        // An account screen waits for the player; here he declines it.
        const auto screen = [] {
            return M::EmailConfirmationPrompt() || M::AccountSuggestionModal() || M::MergeAccountError();
        };
        watch.RunClosingDialogs([](std::function<bool()> p) { RunUntilNetwork(p); },
                                [this, screen] { return watch.failures > 0 || screen(); });
        if (M::EmailConfirmationPrompt()) M::HandleEmailConfirmationCancelEmail();
        if (M::AccountSuggestionModal()) M::HandleAccountSuggestionModalOnCancelled();
        if (M::MergeAccountError()) M::HandleMergeAccountOnCancelled();
        EXPECT_EQ(watch.failures, 1);
        const auto inserts = watch.LoggedLines("InsertLoginAction: ");
        // The whole list is compared here, so declining the screen must not insert further steps.
        EXPECT_EQ(inserts, c.inserted);
        auto queued = watch.LoggedLines("QueueLoginAction: ");
        queued.erase(queued.begin(), queued.begin() + 2);  // the two steps of the test
        if (!c.branch.empty()) {
            ASSERT_GE(queued.size(), c.branch.size());
            EXPECT_EQ(std::vector<std::string>(queued.begin(), queued.begin() + c.branch.size()), c.branch);
        }
        EXPECT_TRUE(reached.empty()) << "the detoured or branched flow never reaches the old next step";
        AppContent::Instance()->Init();
    }
}

TEST_F(SignInFlowTest, GuestSigningInWithFacebookSendsItsGuestId) {
    auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
    user->SetGMT("G-GUEST");
    user->SetUserType(0);
    AppContent::Instance()->SetUserData(user);
    // With no address on the pending player there is no previous e-mail to send, while the guest's
    // id still goes along as previousGmt.
    Pending()->EmailAddress = "";
    auto facebook = Vexlo::Lotto::Facebook::FacebookManager::Instance()->PlayerUser();
    facebook->Email = "fb-address";
    facebook->FirstName = "Sam";
    facebook->LastName = "Player";
    RunStepsOnPath(
        &M::StoredLoginViaFacebook,
        {{"LoadFacebookUserDataFromServer", &M::LoadFacebookUserDataFromServer}, Reached("after")});
    // The marker step raises no event, so the wait is for its name and not for the end of the
    // flow.
    RunUntilNetwork([this] { return !reached.empty(); });
    const auto sent = server->Http().ReceivedOn(FACEBOOK).back();
    EXPECT_EQ(sent.Query("gmt"), "fb-address");
    EXPECT_EQ(sent.Query("previousGmt"), "G-GUEST");
    EXPECT_FALSE(sent.Query("previousEmail").has_value()) << "the guest had no e-mail";
    EXPECT_EQ(Pending()->UserType, 4);
    EXPECT_EQ(Pending()->FullName(), "Sam Player");
    EXPECT_FALSE(M::OldUUID()) << "the valid answer cleared it";
    // The marketing service heard of the change before the load.
    const auto attributes = watch.UserAttributes();
    ASSERT_GE(attributes.size(), 2u);
    // The first push pairs the new Facebook name with the old guest id, which shows that it was
    // made before the loaded player replaced the signed-in record.
    EXPECT_EQ(attributes[0], (std::pair<std::string, std::string>{"UFirstName", "Sam"}));
    EXPECT_EQ(attributes[1], (std::pair<std::string, std::string>{"UGMT", "G-GUEST"}));
}

class BonusFlowTest : public SignInFlowTest {
protected:
    // The base set-up comes first because it creates the locale manager and the pending player
    // that are changed below.
    void SetUp() override {
        SignInFlowTest::SetUp();
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        // Both amounts are large enough to show digit grouping: 12500 must appear as 12,500 and
        // 1000000 as 1,000,000.
        app->AppData->Config->FacebookConnectionBonus = 12500;
        app->AppData->Config->TokenExchangeConnectionBonus = 1000000;
        app->LocaleManager->SetCopy("CP_FacebookConnectRewardMsgBody",
                                    "Nice, {cv_name}! {cv_facebook_connect_reward}");
        app->LocaleManager->SetCopy("CP_VexloConnectRewardMsgBody", "{cv_name}: {cv_vexlo_connect_reward}");
        // Three words, so that the popup text proves only the first one is used: "Ann Marie Lee"
        // becomes "Ann".
        Pending()->SetFullName("Ann Marie Lee");
    }
    // Finds the first reward dialog, or null while there is none, so it doubles as a wait
    // condition. The pointer leads into the context's list of requests and should be fetched again
    // after that list changes.
    static const AppContent::DialogRequest* Reward() {
        for (const auto& r : AppContent::Instance()->DialogRequests())
            if (r.kind == AppContent::DialogRequest::Kind::Reward) return &r;
        return nullptr;
    }
    // The flags form two pairs, one for each bonus: a bonus is redeemed when its first flag is
    // true and its collected flag is false. Player(true, false, false, false) thus qualifies for
    // the Facebook bonus only.
    void Player(bool facebook, bool collectedFacebook, bool fullRegistered, bool collectedVexlo) {
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
        user->SetGMT("G-1");
        user->SetIsFacebookConnected(facebook);
        user->SetHasCollectedFacebookBonus(collectedFacebook);
        user->SetIsFullRegistered(fullRegistered);
        user->SetHasCollectedVexloBonus(collectedVexlo);
        AppContent::Instance()->SetUserData(user);
    }
};

TEST_F(BonusFlowTest, FacebookBonusPopupSucceedsWhenClosed) {
    Player(true, false, false, false);
    M::TryRedeemFacebookBonus();
    // RunFlow would not do here: its helper closes generic sign-in dialogs only, and the flow does
    // not end until this reward popup is closed.
    RunUntilNetwork([] { return Reward() != nullptr; });
    const auto* reward = Reward();
    EXPECT_EQ(reward->overrideGroup, "UGUI USER LOGIN");
    EXPECT_EQ(reward->vo->MessageKey, "Nice, Ann! 12,500");
    // The bonus is marked as collected while the popup is still open, so the mark does not depend
    // on the player closing it.
    EXPECT_TRUE(AppContent::Instance()->UserData()->HasCollectedFacebookBonus());
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
    EXPECT_EQ(watch.successes, 0) << "the flow ends when the popup closes";
    reward->vo->ActionCallbackOne();
    EXPECT_EQ(watch.successes, 1);
}

// Having no bonus to give is not a failure: both a player who does not qualify and a refused call
// end in success, without a reward dialog.
TEST_F(BonusFlowTest, BonusesCompleteWithoutAPopupWhenNotEligibleOrRefused) {
    struct Case {
        const char* name;
        void (*entry)();
        bool facebook, collectedFacebook, fullRegistered, collectedVexlo;
        const char* refusal;  // fixture case of a refused call, or none: no call
        const char* path;
    };
    const Case cases[] = {
        {"not connected", &M::TryRedeemFacebookBonus, false, false, true, false, nullptr,
         "/redeemFacebookBonus"},
        {"already collected", &M::TryRedeemFacebookBonus, true, true, true, false, nullptr,
         "/redeemFacebookBonus"},
        {"facebook refused", &M::TryRedeemFacebookBonus, true, false, true, false, "bad",
         "/redeemFacebookBonus"},
        {"not registered", &M::TryRedeemVexloBonus, true, false, false, false, nullptr, "/redeemVexloBonus"},
        {"e-mail collected", &M::TryRedeemVexloBonus, true, false, true, true, nullptr, "/redeemVexloBonus"},
        {"e-mail refused", &M::TryRedeemVexloBonus, true, false, true, false, "bad", "/redeemVexloBonus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(c.facebook, c.collectedFacebook, c.fullRegistered, c.collectedVexlo);
        server->SetCase(c.path, c.refusal ? c.refusal : "");
        server->Http().ClearReceived();
        // The count left by the case before would otherwise end RunFlow at once.
        watch.successes = 0;
        c.entry();
        RunFlow();
        EXPECT_EQ(watch.successes, 1);
        // Tells the two kinds of case apart: a refusal needs exactly one call, while a player who
        // does not qualify must cause none.
        EXPECT_EQ(server->Http().ReceivedOn(c.path).size(), c.refusal ? 1u : 0u);
        EXPECT_EQ(Reward(), nullptr);
        EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
    }
}

TEST_F(BonusFlowTest, VexloBonusPopupContinuesToSuccess) {
    Player(false, false, true, false);
    M::TryRedeemVexloBonus();
    RunUntilNetwork([] { return Reward() != nullptr; });
    EXPECT_EQ(Reward()->vo->MessageKey, "Ann: 1,000,000");
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
    EXPECT_EQ(watch.successes, 0);
    // Closing the popup ends the flow inside the callback, so the success is checked without
    // running more frames.
    Reward()->vo->ActionCallbackOne();
    EXPECT_EQ(watch.successes, 1);
}

}  // namespace
