/*
 * Drives the Facebook side of the sign-in queue against a scripted Facebook SDK and a local game
 * server, then checks what reached the pending player, the server, the dialogs and the saved
 * player file. A test either starts an entry point and lets its own queue run, or goes through
 * RunStepsOnPath, which keeps the path that the entry point set but swaps its queue for a few
 * chosen steps. The login util and AppContent hold their state in statics, so tests that loop over
 * cases put that state back by hand and compare dialogs with a count taken beforehand. SDK replies
 * and server answers must be scripted before the step that uses them, and a test answers a dialog
 * by calling its callback itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookManager.h"
#include "accounts/prompts/EmailEntryPromptController.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "accounts/signin/tests/SignInFixture.h"
#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "framework/system/DateTime.h"
#include "framework/system/TimeSpan.h"
#include "platform/facebook/FacebookSDKStandIn.h"
#include "platform/webview/NativeWebViewStandIn.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/AppContent.h"

using Platform::Facebook::FacebookSDK;
using Platform::Facebook::FacebookSDKStandIn;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Login::LoginAction;
using M = Vexlo::Lotto::Login::ZombluUserLoginUtil;
using DialogRequest = AppContent::DialogRequest;

namespace {

constexpr char CONNECT[] = "/api/1.0/auth/facebook-connect";
constexpr char FACEBOOK_LOAD[] = "/api/1.0/auth/load-facebook-user";

// Starts each test with one set of conditions: an initialized SDK whose profile has an e-mail,
// three friends, a pending player without data and a saved player file on disk. Tests change
// single parts of this before they start a flow.
class FacebookConnectFlowTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // Set before anything below asks for a path or writes a file.
        Engine::FileSystem::SetPersistentDataPath(folder.str());
        watch.Install();
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Config->SupportURL = "https://support.test/";
        // Lies between the two ticket ages of ConnectCallParameters, 1 and 120 minutes, so that
        // one ticket counts as fresh and the other as expired. A change here has to keep it
        // between them.
        app->AppData->Config->AuthTicketExpiration = 60;
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        sdk = Make<FacebookSDKStandIn>();
        sdk->SetInitialized(true);
        FacebookSDKStandIn::Profile profile;
        // A default profile has no e-mail, and a sign-in without one stops at a restart dialog, as
        // FacebookPlayerWithoutEmailCanOnlyRestart shows. The other tests need this value to get
        // past the profile step.
        profile.Email = "fb-address";
        sdk->SetProfile(profile);
        // Three entries, which the end-to-end test expects back as a friend count of 3, both on
        // the pending player and in the connect call.
        sdk->SetFriends({{"1", "Ann", "One"}, {"2", "Bob", "Two"}, {"3", "Cy", "Three"}});
        FacebookSDK::SetCurrent(sdk);
        // Tests look only at whether this file exists, not at its text. The temporary stream
        // closes at the end of the statement, so the file is complete before a flow starts.
        std::ofstream(SavedFile()) << "saved";
    }
    void TearDown() override {
        sdk.reset();
        GameServerFixture::TearDown();
    }

    static std::string SavedFile() { return AppContent::Instance()->GetLocalUserDataFilePath(); }
    static std::shared_ptr<Vexlo::Lotto::Data::LocalUserVO> Pending() {
        return AppContent::Instance()->PendingLocalLoadUserData;
    }
    static std::vector<const DialogRequest*> Dialogs() { return Vexlo::Testing::SignInWatch::Dialogs(); }

    // Runs until the flow ends or shows a sign-in dialog.
    void RunToEndOrDialog() {
        // Dialogs and fatals pile up over a test, so both are measured from here and older ones do
        // not stop the run. Successes and failures have no such baseline: a test that loops must
        // zero them first, or the wait is over as soon as it begins.
        const size_t dialogs = Dialogs().size();
        const size_t fatals = watch.Fatals().size();
        RunUntilNetwork([this, dialogs, fatals] {
            return watch.successes + watch.failures > 0 || watch.Fatals().size() > fatals ||
                   Dialogs().size() > dialogs;
        });
    }
    // Runs the given steps on the path that the entry point sets (its own queue is dropped).
    void RunStepsOnPath(void (*entry)(const std::string&), std::vector<LoginAction> steps) {
        // With no reply to the log-in, a Facebook entry point sets its path and then stays at that
        // step, so its own flow cannot move on while the queue is being replaced. Grant is put
        // back afterwards for the steps under test.
        sdk->SetLogInReply(FacebookSDKStandIn::LogInReply::Never);
        entry("api/1.0/lotto/");
        sdk->SetLogInReply(FacebookSDKStandIn::LogInReply::Grant);
        // Clears what the entry point itself may have raised, so that a later count of 1 belongs
        // to the given steps.
        watch.failures = 0;
        // Must follow the entry point, which fills the queue with its own steps; an earlier reset
        // would leave those in front of the given ones.
        M::ResetLoginActionsQueue();
        for (auto& s : steps)
            M::QueueLoginAction(std::move(s));
        M::TriggerNextLoginAction();
    }
    // A marker step: it notes its name and triggers nothing further, so the queue rests there. A
    // non-empty reached therefore means that the step before it handed on, and an empty one that
    // the flow was stopped or led elsewhere.
    LoginAction Reached(const std::string& name) {
        return {name, [this, name] { reached.push_back(name); }};
    }

    Engine::Testing::TempDir folder;
    Vexlo::Testing::SignInWatch watch;
    std::shared_ptr<FacebookSDKStandIn> sdk;
    // Names noted by the Reached steps. It is not cleared between cases, so a loop has to do that
    // before it waits on it.
    std::vector<std::string> reached;
};

// The whole first sign-in with no step replaced: log-in, Graph reads, connect call and save, with
// the results checked on the pending player, at the server and on the signed-in player.
TEST_F(FacebookConnectFlowTest, FirstFacebookSignInEndToEnd) {
    M::InitialLoginViaFacebook("api/1.0/lotto/");
    RunToEndOrDialog();
    ASSERT_EQ(watch.successes, 1);
    EXPECT_EQ(sdk->CallsOf("LogInWithReadPermissions").front().Args,
              (std::vector<std::string>{"email", "public_profile", "user_friends"}));
    auto paths = sdk->CallsOf("API");
    std::vector<std::string> graph;
    for (const auto& call : paths)
        graph.push_back(call.Args[0]);
    // Compares the calls as a full list, so their order and number count too. The picture's
    // address contains the id 123 from the profile reply, which is why the profile has to be read
    // before it.
    EXPECT_EQ(
        graph,
        (std::vector<std::string>{
            "/me/permissions", "/me?fields=id,email,token_for_business,first_name,last_name",
            "/123/picture?width=146&height=146", "/me/friends?fields=first_name,last_name&limit=10",
            "/me/apprequests?fields=id,application,to,from,data,message,action_type,object,created_time"}));
    const auto pending = Pending();
    // Without an e-mail sign-in the Facebook address serves as both the GMT and the e-mail
    // address, so the two fields carry the same text.
    EXPECT_EQ(pending->GMT, "fb-address");
    EXPECT_EQ(pending->EmailAddress, "fb-address");
    EXPECT_EQ(pending->UserType, 4);
    EXPECT_EQ(pending->FullName(), "Sam Player");
    EXPECT_EQ(pending->FacebookFriendCount, 3);
    EXPECT_TRUE(pending->IsFacebookConnected);
    EXPECT_EQ(pending->FacebookID, "123");
    EXPECT_EQ(pending->FacebookTokenForBusiness, "business-123");
    EXPECT_EQ(watch.Events(), (std::vector<std::string>{"CATCHALL_FBACCOUNT", "CATCHALL_USERREGISTERED"}));
    const auto connect = server->Http().ReceivedOn(CONNECT);
    // Must hold before connect[0] is read, and also shows that one sign-in sends a single connect
    // call.
    ASSERT_EQ(connect.size(), 1u);
    EXPECT_EQ(connect[0].Query("fbId"), "123");
    EXPECT_EQ(connect[0].Query("fbFriendCount"), "3");
    EXPECT_EQ(connect[0].Query("mergeAccounts"), "False");
    // The link has to arrive on the signed-in player as well as on the pending one checked above;
    // they are separate objects.
    EXPECT_TRUE(AppContent::Instance()->UserData()->IsFacebookConnected());
    EXPECT_EQ(AppContent::Instance()->UserData()->FacebookID, "123");
    EXPECT_EQ(watch.save->executed, 1);
}

// Breaks one Facebook step at a time and compares the two paths: a first sign-in tells the player
// in a dialog and fails only after its button, while a stored sign-in fails without a dialog.
TEST_F(FacebookConnectFlowTest, FacebookFailuresByPath) {
    struct Case {
        const char* name;
        void (*entry)(const std::string&);
        std::function<void(FacebookSDKStandIn&)> script;
        bool dialog;  // the unable-to-connect dialog before the failure
        // Null where the case expects no particular log line; the check is then skipped.
        const char* logLine;
    };
    using G = FacebookSDKStandIn::GraphReply;
    const std::vector<Case> cases = {
        {"log-in fails, first sign-in", &M::InitialLoginViaFacebook,
         [](FacebookSDKStandIn& s) { s.SetLogInReply(FacebookSDKStandIn::LogInReply::Error); }, true,
         nullptr},
        {"log-in fails, stored sign-in goes on and its profile read fails", &M::StoredLoginViaFacebook,
         [](FacebookSDKStandIn& s) { s.SetLogInReply(FacebookSDKStandIn::LogInReply::Error); }, false,
         nullptr},
        {"profile fails, first sign-in", &M::InitialLoginViaFacebook,
         [](FacebookSDKStandIn& s) { s.SetGraphReply("/me", G::Error); }, true, nullptr},
        {"friends fail, first sign-in", &M::InitialLoginViaFacebook,
         [](FacebookSDKStandIn& s) { s.SetGraphReply("/me/friends", G::Error); }, true,
         "Error due to App Friends Request failure"},
        {"friends fail, stored sign-in", &M::StoredLoginViaFacebook,
         [](FacebookSDKStandIn& s) { s.SetGraphReply("/me/friends", G::Error); }, false, nullptr},
        {"requests fail, first sign-in", &M::InitialLoginViaFacebook,
         [](FacebookSDKStandIn& s) { s.SetGraphReply("/me/apprequests", G::Error); }, true,
         "Error due to read requests failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = Make<FacebookSDKStandIn>();
        fresh->SetInitialized(true);
        FacebookSDKStandIn::Profile profile;
        profile.Email = "fb-address";
        fresh->SetProfile(profile);
        c.script(*fresh);
        FacebookSDK::SetCurrent(fresh);
        sdk = fresh;
        // Without this, a line logged by an earlier case could satisfy the search for logLine.
        Engine::Log::Clear();
        const size_t dialogs = Dialogs().size();
        watch.failures = 0;
        c.entry("api/1.0/lotto/");
        RunToEndOrDialog();
        if (c.dialog) {
            ASSERT_EQ(Dialogs().size(), dialogs + 1);
            // Dialogs() returns its vector by value, but the reference is bound to the vo of the
            // request that the pointer leads to, so it stays usable after the temporary vector is
            // gone.
            const auto& vo = Dialogs().back()->vo;
            EXPECT_EQ(vo->HeaderKey, "Oops!");
            EXPECT_EQ(vo->MessageKey, "Unable to sign in via Facebook.");
            EXPECT_EQ(vo->ActionKeyOne, "OK");
            EXPECT_FALSE(vo->ShouldShowCloseBtn);
            EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
            EXPECT_EQ(watch.failures, 0) << "the dialog holds the flow";
            // Stands for the player pressing OK. This lets the held failure go, so both branches
            // meet at a failure count of exactly 1.
            vo->ActionCallbackOne();
        } else {
            EXPECT_EQ(Dialogs().size(), dialogs);
        }
        EXPECT_EQ(watch.failures, 1);
        if (c.logLine) {
            EXPECT_TRUE(Engine::Log::Contains(c.logLine));
        }
        EXPECT_TRUE(std::filesystem::exists(SavedFile())) << "no answer refused the saved player";
        // The path and the player data live in statics, so they are wiped here before the next
        // entry point starts.
        M::WipeStateOnLogout();
        FacebookSDK::Current()->LogOut();
    }
}

// A missing e-mail brings up a dialog even on the stored path, which otherwise fails quietly. Its
// one way out is a restart: no second button, no close button.
TEST_F(FacebookConnectFlowTest, FacebookPlayerWithoutEmailCanOnlyRestart) {
    sdk->SetProfile(FacebookSDKStandIn::Profile{});
    // Taken before the flow so that the last check means something: listeners that were never
    // there could not be dropped.
    const int listeners = static_cast<int>(M::OnLoginFlowFailure.Count());
    M::StoredLoginViaFacebook("api/1.0/lotto/");
    RunToEndOrDialog();
    ASSERT_EQ(Dialogs().size(), 1u);
    const auto& vo = Dialogs().back()->vo;
    EXPECT_EQ(vo->HeaderKey, "Sorry");
    EXPECT_TRUE(vo->ShouldShowActionBtnOne);
    EXPECT_EQ(vo->ActionKeyOne, "Restart!");
    EXPECT_FALSE(vo->ShouldShowActionBtnTwo);
    EXPECT_FALSE(vo->ShouldShowCloseBtn);
    EXPECT_EQ(watch.failures, 0);
    ASSERT_GT(listeners, 0);
    vo->ActionCallbackOne();
    EXPECT_EQ(watch.failures, 0) << "a restart, no failure";
    // The restart also removes the saved player, so the next start does not take up the same
    // stored sign-in again.
    EXPECT_FALSE(std::filesystem::exists(SavedFile()));
    EXPECT_EQ(AppContent::Instance()->RestartCount(), 1);
    // The restart is requested at once but acts only after its delay; the extra 0.05 steps just
    // past it.
    Advance(AppContent::RESTART_DELAY + 0.05);
    EXPECT_FALSE(M::OnLoginFlowFailure.HasListeners()) << "the restart drops the machine's listeners";
}

// Connects Facebook from the e-mail path for a player who may already have a linked id. The SDK's
// user is 123, and a different linked id must stop the flow and leave the pending player unlinked.
TEST_F(FacebookConnectFlowTest, MismatchedFacebookAccount) {
    struct Case {
        const char* linkedId;
        bool mismatch;
    };
    // 999 differs from the SDK's 123 and is a mismatch, 123 is the same account, and an empty id
    // means nothing is linked yet, so any account may be taken.
    const Case cases[] = {{"999", true}, {"123", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linkedId);
        AppContent::Instance()->UserData()->FacebookID = c.linkedId;
        // Puts back what the case before may have filled in; otherwise an id of 123 could be left
        // over and not the result of this run.
        Pending()->FacebookID = "";
        Pending()->IsFacebookConnected = false;
        reached.clear();
        // The step under test runs alone, without the log-in step that would normally come before
        // it, so the session and its permissions are set up here.
        sdk->SetLoggedIn(true, {"email", "public_profile", "user_friends"});
        Vexlo::Lotto::Facebook::FacebookManager::Instance()->InitialLogin({"email"}, 146, 146);
        Frames(2);
        // Counted after the entry point, whose own choice dialog is not the one looked for.
        size_t dialogs = 0;
        RunStepsOnPath(&M::InitialLoginViaVexlo, {{"RequestFacebookUserInfo",
                                                   [&dialogs] {
                                                       dialogs = Dialogs().size();
                                                       M::RequestFacebookUserInfo();
                                                   }},
                                                  Reached("after")});
        // Ends on either outcome: the marker is reached when the accounts agree, a new dialog
        // appears when they do not.
        RunUntilNetwork([&] { return !reached.empty() || Dialogs().size() > dialogs; });
        EXPECT_EQ(Dialogs().size() > dialogs, c.mismatch);
        EXPECT_EQ(Pending()->IsFacebookConnected, !c.mismatch);
        EXPECT_EQ(Pending()->FacebookID, c.mismatch ? "" : "123");
        if (!c.mismatch) continue;
        const auto& vo = Dialogs().back()->vo;
        EXPECT_EQ(vo->HeaderKey, "Facebook Alert");
        EXPECT_NE(vo->MessageKey.find(".\nIf you would like"), std::string::npos) << "a real line break";
        EXPECT_EQ(vo->MessageKey.find("\\n"), std::string::npos);
        EXPECT_EQ(vo->ActionKeyOne, "Restart!");
        EXPECT_EQ(vo->ActionKeyTwo, "Contact Support");
        // Opens the SupportURL from SetUp in the web view and also ends the flow, which is the one
        // failure expected below.
        vo->ActionCallbackTwo();
        auto webView = std::dynamic_pointer_cast<Platform::WebView::NativeWebViewStandIn>(
            Platform::WebView::NativeWebView::Current());
        ASSERT_TRUE(webView);
        ASSERT_FALSE(webView->Opened().empty());
        EXPECT_EQ(webView->Opened().back(), "https://support.test/");
        EXPECT_EQ(watch.failures, 1);
    }
}

// Pins down the query of the connect call: which keys are sent, in which order, and which are left
// out altogether when there is no link or no fresh ticket.
TEST_F(FacebookConnectFlowTest, ConnectCallParameters) {
    struct Case {
        const char* name;
        bool facebookId;
        bool merge;
        bool freshTicket;
        // Compared in order. An omitted value has no key at all: the expired ticket drops
        // authTicket, and a player without a link drops the five fb keys, although the friend
        // count is still 3.
        std::vector<std::string> keys;
        const char* mergeAccounts;
    };
    const std::vector<Case> cases = {
        {"linked, fresh ticket",
         true,
         false,
         true,
         {"cb", "gmt", "emh", "fbId", "fbBusinessId", "fbFriendCount", "fbEmail", "authTicket",
          "mergeAccounts", "requestId"},
         "False"},
        {"linked, expired ticket, merge",
         true,
         true,
         false,
         {"cb", "gmt", "emh", "fbId", "fbBusinessId", "fbFriendCount", "fbEmail", "mergeAccounts",
          "requestId"},
         "True"},
        {"no link", false, false, false, {"cb", "gmt", "emh", "mergeAccounts", "requestId"}, "False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pending = Pending();
        pending->FacebookID = c.facebookId ? "123" : "";
        pending->FacebookTokenForBusiness = c.facebookId ? "business-123" : "";
        pending->FacebookFriendCount = 3;
        // Every case holds the same ticket, so only its age decides whether it is sent.
        pending->SetAuthTicket("T-1");
        const int64_t now = Tarsil::System::DateTime::UtcNow().Ticks();
        // Ticks of one minute, times the age wanted: 1 minute is within the configured 60, 120
        // minutes is past it.
        pending->AuthTicketAcquiredTime =
            now - (c.freshTicket ? 1 : 120) * Tarsil::System::TimeSpan::TicksPerMinute;
        M::SetMergeRequest(std::nullopt, std::nullopt, c.merge);
        reached.clear();
        RunStepsOnPath(&M::StoredLoginViaFacebook,
                       {{"UpdateServerWithLatestFacebookInfo", &M::UpdateServerWithLatestFacebookInfo},
                        Reached("after")});
        // The merge request is used up when the call is built. The call still carries "True" in
        // the merge case, yet the flag already reads false while the answer is outstanding.
        EXPECT_FALSE(M::ShouldMergeAccounts()) << "cleared before the answer";
        RunUntilNetwork([&] { return !reached.empty(); });
        // The server keeps the calls of all cases, so the newest one is this case's.
        const auto sent = server->Http().ReceivedOn(CONNECT).back();
        EXPECT_EQ(sent.QueryKeys(), c.keys);
        EXPECT_EQ(sent.Query("mergeAccounts"), c.mergeAccounts);
    }
}

// Starts from a link on both the pending and the signed-in player and expects it gone from both,
// from the SDK session and from the data sent to the server.
TEST_F(FacebookConnectFlowTest, DisconnectDropsTheLinkEverywhere) {
    Pending()->FacebookID = "123";
    Pending()->IsFacebookConnected = true;
    AppContent::Instance()->UserData()->SetIsFacebookConnected(true);
    M::AfterLoginDisconnectFromFacebook("api/1.0/lotto/");
    RunToEndOrDialog();
    EXPECT_EQ(watch.successes, 1);
    EXPECT_EQ(sdk->CallsOf("LogOut").size(), 1u);
    EXPECT_FALSE(Pending()->IsFacebookConnected);
    EXPECT_EQ(Pending()->FacebookID, "");
    // The server still gets a connect call, with fbId missing rather than empty.
    EXPECT_FALSE(server->Http().ReceivedOn(CONNECT).back().Query("fbId").has_value());
    EXPECT_FALSE(AppContent::Instance()->UserData()->IsFacebookConnected());
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
}

// Shows what each kind of refusal puts in the queue in place of the remaining steps. The marker
// after the call must not run in any case.
TEST_F(FacebookConnectFlowTest, ConnectAnswers) {
    struct Case {
        const char* name;
        void (*entry)(const std::string&);
        Answer answer;
        std::vector<std::string> queued;  // what the answer queues
    };
    // The two 206 cases get the same answer and differ only in path: the e-mail path hides the
    // loader first, the stored path has no such step.
    const std::vector<Case> cases = {
        {"ticket refused, e-mail path",
         &M::InitialLoginViaVexlo,
         Answer::Json(R"({"errorCode":206,"errorDescription":"authTicket"})"),
         {"HideLoader", "HandleNeedReAuth", "HandleVexloLogin"}},
        {"ticket refused, stored social path",
         &M::StoredLoginViaFacebook,
         Answer::Json(R"({"errorCode":206,"errorDescription":"authTicket"})"),
         {"HandleNeedReAuth", "HandleVexloLogin"}},
        {"refused, stored social path",
         &M::StoredLoginViaFacebook,
         Answer::Json(R"({"errorCode":100,"errorDescription":"no"})"),
         {"FatalErrorUpdatingUsersFacebookData"}},
        // Last: a 5xx is re-sent after a delay, and a re-send must not take the answer scripted for
        // a later case.
        {"server error, disconnect",
         &M::AfterLoginDisconnectFromFacebook,
         Answer::Status(500),
         {"HideLoader", "FatalErrorUpdatingUsersFacebookData"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripted before the steps run, because the first of them sends the call.
        server->Http().ScriptNext(CONNECT, c.answer);
        reached.clear();
        RunStepsOnPath(c.entry,
                       {{"UpdateServerWithLatestFacebookInfo", &M::UpdateServerWithLatestFacebookInfo},
                        Reached("after")});
        // RunStepsOnPath queues steps of its own, and those are logged too. Clearing here leaves
        // only what the answer queues.
        Engine::Log::Clear();
        RunToEndOrDialog();
        auto queued = watch.LoggedLines("QueueLoginAction: ");
        // Cuts the log to the expected length, so steps queued later on do not matter: of three
        // lines with two expected, the first two are compared. A log that is too short stays short
        // and fails the comparison.
        queued.resize(std::min(queued.size(), c.queued.size()));
        EXPECT_EQ(queued, c.queued);
        EXPECT_TRUE(reached.empty());
        if (c.queued.back() == "HandleVexloLogin") {
            const auto& vo = Dialogs().back()->vo;
            EXPECT_EQ(vo->MessageKey, "Looks like we need you to login again.");
            vo->ActionCallbackOne();
            EXPECT_EQ(watch.failures, 0) << "the e-mail sign-in waits for the prompt";
            EXPECT_TRUE(M::EmailEntryPrompt());
            // Gives up at the e-mail prompt, so that no open prompt is carried into the next case.
            M::EmailEntryPrompt()->OnCancelled.Invoke(nullptr, Engine::EventArgs::Empty);
        }
        watch.failures = 0;
        M::WipeStateOnLogout();
    }
}

// The server knows the Facebook account under a Vexlo Account and answers 204 or 205. Both show
// the same kind of dialog with another text and button, and both discard the saved player.
TEST_F(FacebookConnectFlowTest, ExistingAccountDialogs) {
    struct Case {
        const char* answer;
        const char* message;
        const char* button;
        // True takes the button into the e-mail sign-in, false closes the dialog. Either way the
        // player ends up giving up, with one failure.
        bool pressButton;
    };
    const Case cases[] = {
        {R"({"errorCode":204,"errorDescription":"x"})",
         "Your Facebook account is already linked to an active Vexlo Account. Please sign in to your Vexlo "
         "Account to "
         "continue.",
         "Sign In", true},
        {R"({"errorCode":205,"errorDescription":"x"})",
         "Your Facebook account is already linked to an active Vexlo Account. We've sent you an email so you "
         "can "
         "create a password.",
         "Continue", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Written again for each case, since the refusal removes it and the last check would
        // otherwise pass without proving anything.
        std::ofstream(SavedFile()) << "saved";
        server->Http().ScriptNext(FACEBOOK_LOAD, Answer::Json(c.answer));
        const size_t dialogs = Dialogs().size();
        RunStepsOnPath(
            &M::StoredLoginViaFacebook,
            {{"LoadFacebookUserDataFromServer", &M::LoadFacebookUserDataFromServer}, Reached("after")});
        RunUntilNetwork([&] { return Dialogs().size() > dialogs; });
        const auto& vo = Dialogs().back()->vo;
        EXPECT_EQ(vo->HeaderKey, "Vexlo Account Found!");
        EXPECT_EQ(vo->MessageKey, c.message);
        EXPECT_EQ(vo->ActionKeyOne, c.button);
        EXPECT_TRUE(vo->ShouldShowCloseBtn);
        EXPECT_TRUE(M::WasFacebook());
        if (c.pressButton) {
            vo->ActionCallbackOne();
            EXPECT_EQ(M::Path(), M::PATH_STORED_VEXLO) << "switched to the e-mail sign-in";
            // Only the current path changes; the initial path still tells that the flow began as a
            // stored Facebook sign-in.
            EXPECT_EQ(M::InitialPath(), M::PATH_STORED_FACEBOOK);
            // The e-mail sign-in waits for its prompt; the player gives up there.
            ASSERT_TRUE(M::EmailEntryPrompt());
            EXPECT_EQ(watch.failures, 0);
            M::EmailEntryPrompt()->OnCancelled.Invoke(nullptr, Engine::EventArgs::Empty);
        } else {
            vo->ActionCallbackClose();
        }
        EXPECT_EQ(watch.failures, 1);
        EXPECT_FALSE(std::filesystem::exists(SavedFile())) << "the server refused the stored player";
        watch.failures = 0;
    }
}

}  // namespace
