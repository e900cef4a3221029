/*
 * Checks the static sign-in queue behind M, first its mechanics (reset, insert, trigger), then the
 * entry points that fill it, then the steps that end a flow. Control goes through
 * TriggerNextLoginAction: a step either triggers the following one or leaves the flow waiting. The
 * tests queue small recording steps and compare the order in ran, the names still queued and what
 * the watch has counted. Path, index and queue belong to M and not to an object, so a test first
 * calls an entry point or a reset to reach a known state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "accounts/signin/tests/SignInFixture.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/command/SequentialCommand.h"
#include "platform/facebook/FacebookSDKStandIn.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/PostLoginCommands.h"

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Login::LoginAction;
using Vexlo::Lotto::Login::ZombluUserLoginUtil;
using M = ZombluUserLoginUtil;

namespace {

// Fixture for the tests below. Step and OnPath build the flows, ran and watch hold what came of
// them. Steps keep a plain pointer to the fixture, so one must not run after the test that queued
// it has ended.
class ZombluUserLoginUtilTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        watch.Install();
        // Facebook is up, and its log-in dialog stays open: a Facebook flow waits at its log-in.
        auto sdk = Make<Platform::Facebook::FacebookSDKStandIn>();
        sdk->SetInitialized(true);
        sdk->SetLogInReply(Platform::Facebook::FacebookSDKStandIn::LogInReply::Never);
        Platform::Facebook::FacebookSDK::SetCurrent(sdk);
    }

    // A step that records its name and continues, or waits when told.
    LoginAction Step(const std::string& name, bool continues = true) {
        // The name is used twice, as the queue's label and as the entry in ran, so a test can
        // compare what was queued with what was run. It is captured by copy because the callback
        // runs after Step has returned.
        return {name, [this, name, continues] {
                    // Recorded before the trigger: the following step runs within that call, and
                    // its name would otherwise come first in ran.
                    ran.push_back(name);
                    if (continues) M::TriggerNextLoginAction();
                }};
    }

    // Starts a flow for the path it sets and empties its queue; the e-mail flows have failed at once
    // (their first steps are still to come), the Facebook ones wait at the log-in.
    static void OnPath(std::function<void()> entry) {
        entry();
        // The reset has to follow the entry, which queues steps of its own. It drops the steps but
        // not the path, so a test can then call or queue single steps as if they belonged to that
        // path.
        M::ResetLoginActionsQueue();
    }

    // Its counters and lists grow over a whole test. Tests with several cases therefore compare
    // differences, or read the last element, instead of expecting totals.
    Vexlo::Testing::SignInWatch watch;
    // Names of the recording steps in the order they ran. A step still waiting in the queue is not
    // in it.
    std::vector<std::string> ran;
};

TEST_F(ZombluUserLoginUtilTest, ResetThenTriggerRunsTheFirstStep) {
    // Queued only to be dropped: had the reset left it in place, the trigger below would run "old"
    // in place of "a".
    M::QueueLoginAction(Step("old", false));
    M::ResetLoginActionsQueue();
    // The index names the step that ran last, so -1 means that none has. The first trigger moves
    // it to 0, where "a" stands.
    EXPECT_EQ(M::LoginActionsIndex(), -1);
    M::QueueLoginAction(Step("a", false));
    M::QueueLoginAction(Step("b", false));
    M::TriggerNextLoginAction();
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    EXPECT_EQ(M::LoginActionsIndex(), 0);
}

// Covers a step that inserts others while the queue is running. They have to run directly after
// it, and the steps already queued behind it must be kept, in order.
TEST_F(ZombluUserLoginUtilTest, DetourRunsBeforeTheStepsAlreadyQueued) {
    // Eleven steps at 0 to 10; the one at 6 detours with four steps at 7 to 10.
    M::ResetLoginActionsQueue();
    for (int i = 0; i <= 10; ++i) {
        const std::string name = "S" + std::to_string(i);
        if (i != 6) {
            M::QueueLoginAction(Step(name));
            continue;
        }
        // Written out instead of using Step, because it has to change the queue between recording
        // itself and continuing.
        M::QueueLoginAction({name, [this] {
                                 ran.push_back("S6");
                                 const int at = M::LoginActionsIndex();
                                 // Here at is 6, so the insertions go to 7, 8, 9 and 10. Counting
                                 // upwards puts each behind the one before; inserting all four at
                                 // 7 would run them in reverse. Each insertion moves S7 to S10 one
                                 // place back, from 7 to 10 in the end to 11 to 14.
                                 for (int d = 1; d <= 4; ++d)
                                     M::InsertLoginAction(at + d, Step("D" + std::to_string(at + d)));
                                 const auto names = M::QueuedActionNames();
                                 // Steps that have run stay in the list, so the size is 11 + 4 =
                                 // 15 and not just what remains. The assertion also protects
                                 // begin() + 11 below, which would be invalid on a shorter list;
                                 // when it fails, the step returns without continuing.
                                 ASSERT_EQ(names.size(), 15u);
                                 EXPECT_EQ(std::vector<std::string>(names.begin() + 11, names.end()),
                                           (std::vector<std::string>{"S7", "S8", "S9", "S10"}));
                                 M::TriggerNextLoginAction();
                             }});
    }
    // One trigger is enough for all fifteen steps, as each of them triggers its successor.
    M::TriggerNextLoginAction();
    EXPECT_EQ(ran, (std::vector<std::string>{"S0", "S1", "S2", "S3", "S4", "S5", "S6", "D7", "D8", "D9",
                                             "D10", "S7", "S8", "S9", "S10"}));
}

// Triggers that find no step must leave the index alone. Step "a" runs at 0, then its own trigger
// and the two explicit ones find nothing. Had each been counted, the index would stand at 3 and
// "b", appended at 1, would be passed over.
TEST_F(ZombluUserLoginUtilTest, TriggeringPastTheEndDoesNotSkipAStepAppendedLater) {
    M::ResetLoginActionsQueue();
    M::QueueLoginAction(Step("a"));  // continues past the end
    M::TriggerNextLoginAction();
    M::TriggerNextLoginAction();
    M::TriggerNextLoginAction();
    M::QueueLoginAction(Step("b", false));
    M::TriggerNextLoginAction();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(M::LoginActionsIndex(), 1);
}

// HideLoader does two things: it takes the loader down and triggers the queue, as the other steps
// do. A caller outside the queue thus moves a waiting flow on as well, which whoever adds such a
// call has to expect.
TEST_F(ZombluUserLoginUtilTest, HideLoaderOutsideTheQueueAlsoAdvancesIt) {
    M::ResetLoginActionsQueue();
    M::QueueLoginAction(Step("waits", false));
    M::QueueLoginAction(Step("next", false));
    // Runs only "waits", which does not continue. That "next" runs as well can therefore only come
    // from HideLoader.
    M::TriggerNextLoginAction();
    AppContent::Instance()->ShowViewLottoLoader();
    M::HideLoader();
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
    EXPECT_EQ(ran, (std::vector<std::string>{"waits", "next"}));
}

TEST_F(ZombluUserLoginUtilTest, EntryPointsSetTheirPathAndQueueTheirSteps) {
    // line is the first thing the entry point logs, path the number it sets, and steps what it
    // queues before it triggers anything.
    struct Case {
        const char* line;
        std::function<void()> start;
        int path;
        std::vector<std::string> steps;
    };
    // Order matters at the end of the table: the two bonus entries take no address and are
    // expected to keep the one given by the cases before them. Path 1 appears twice, for the
    // initial e-mail login and for registration, which differ only in their line and steps.
    const std::vector<Case> cases = {
        {"Initial Login Via Guest",
         [] { M::InitialLoginViaGuest("api/1.0/lotto/"); },
         10,
         {"ShowLoader", "LoadGuestUserDataFromServer", "SaveLocalData", "DispatchSuccess"}},
        {"Stored Login Via Guest",
         [] { M::StoredLoginViaGuest("api/1.0/lotto/"); },
         11,
         {"LoadGuestUserDataFromServer", "SaveLocalData", "DispatchSuccess"}},
        {"Initial Login Via Facebook",
         [] { M::InitialLoginViaFacebook("api/1.0/lotto/"); },
         0,
         {"ShowLoader", "AddHideLoaderToResumeActions", "FacebookLogin", "RequestFacebookUserInfo",
          "RequestFacebookAppFriends", "CheckFacebookReadRequests", "LoadFacebookUserDataFromServer",
          "UpdateServerWithLatestFacebookInfo", "SaveLocalData", "RemoveHideLoaderFromResumeActions",
          "DispatchSuccess"}},
        {"Stored Login Via Facebook",
         [] { M::StoredLoginViaFacebook("api/1.0/lotto/"); },
         2,
         {"FacebookLogin", "RequestFacebookUserInfo", "RequestFacebookAppFriends",
          "CheckFacebookReadRequests", "LoadFacebookUserDataFromServer", "UpdateServerWithLatestFacebookInfo",
          "SaveLocalData", "DispatchSuccess"}},
        {"Initial Login Via Vexlo",
         [] { M::InitialLoginViaVexlo("api/1.0/lotto/"); },
         1,
         {"VexloLoginOrRegister"}},
        {"Stored Login Via Vexlo",
         [] { M::StoredLoginViaVexlo("api/1.0/lotto/"); },
         3,
         {"LoadEmailUserDataFromServer", "CheckIfVexloUserIsFacebookUser"}},
        {"After Login Via Vexlo with context 2 <> api/1.0/lotto/",
         [] { M::AfterLoginViaVexlo(2, "api/1.0/lotto/"); },
         5,
         {"VexloLoginOrRegister"}},
        {"Register Via Vexlo", [] { M::RegisterViaVexlo("api/1.0/lotto/"); }, 1, {"HandleVexloRegister"}},
        {"After Login Disconnect From Facebook",
         [] { M::AfterLoginDisconnectFromFacebook("api/1.0/lotto/"); },
         8,
         {"ShowLoader", "WipeFacebookLocalData", "UpdateServerWithLatestFacebookInfo", "SaveLocalData",
          "HideLoader", "DispatchSuccess"}},
        {"Try Redeem Facebook Bonus",
         [] { M::TryRedeemFacebookBonus(); },
         6,
         {"ShowLoader", "RedeemFacebookBonus", "HideLoader", "DispatchSuccess"}},
        {"Try Redeem Vexlo Bonus",
         [] { M::TryRedeemVexloBonus(); },
         7,
         {"ShowLoader", "RedeemVexloBonus", "HideLoader", "DispatchSuccess"}},
    };
    for (const Case& c : cases) {
        // Without this, logged[0] would still be the line of the first case.
        Engine::Log::Clear();
        c.start();
        const auto logged = Vexlo::Testing::SignInWatch::LoggedLines("");
        ASSERT_FALSE(logged.empty());
        EXPECT_EQ(logged[0], c.line);
        // The steps queued before the first trigger.
        std::vector<std::string> queued;
        // Reading stops at the first trigger because steps that run may queue more, and those are
        // not part of what the entry point set up. The prefix "QueueLoginAction: " is 18
        // characters long, so substr(18) leaves just the name, such as "ShowLoader".
        for (const auto& line : logged) {
            if (line.starts_with("TriggerNextLoginAction: ")) break;
            if (line.starts_with("QueueLoginAction: ")) queued.push_back(line.substr(18));
        }
        EXPECT_EQ(queued, c.steps) << c.line;
        EXPECT_EQ(M::Path(), c.path) << c.line;
        EXPECT_EQ(M::InitialPath(), c.path) << c.line;
        EXPECT_EQ(M::RegPath(), "api/1.0/lotto/") << "the bonus entry points keep the last one";
        // Sets both paths back to -1, so the next case cannot pass on numbers left by this one.
        // The address survives the wipe, which the bonus cases need.
        M::WipeStateOnLogout();
    }
}

// Covers what a guest's choice to connect leaves behind while the flow is still open: context,
// address and guest mark must all be there for the steps to come.
TEST_F(ZombluUserLoginUtilTest, AfterLoginViaVexloKeepsContextAndWhetherThePlayerWasAGuest) {
    auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
    // Type 0 is the guest, as the table in RegistrationLevelAndFacebookFlag shows. It is set
    // before the entry point is called, so that the flow finds a guest.
    user->SetUserType(0);
    AppContent::Instance()->SetUserData(user);
    M::AfterLoginViaVexlo(1, "api/1.0/keno/");
    EXPECT_EQ(M::LoginVexloContext(), 1) << "a guest's context is not used up by the choice";
    EXPECT_EQ(M::RegPath(), "api/1.0/keno/");
    // The flow waits at the redeem dialog; the guest mark stays until the flow ends.
    EXPECT_EQ(watch.failures, 0);
    EXPECT_TRUE(M::WasGuest());
    // Asserted and not merely expected, since back() on an empty list would be undefined.
    ASSERT_EQ(watch.Dialogs().size(), 1u);
    EXPECT_EQ(watch.Dialogs().back()->vo->HeaderKey, "Redeem Tokens");
}

// Checks the two attributes reported on success. Types 0, 3 and 2 give Guest, MiniReg and Silver;
// for types 1 and 4 full registration decides, so {1, true} is Gold and {1, false} is Silver. The
// unknown type -1, fully registered, counts as Gold. The Facebook flag is reported separately and
// does not change the level.
TEST_F(ZombluUserLoginUtilTest, RegistrationLevelAndFacebookFlag) {
    struct Case {
        int userType;
        bool fullRegistered;
        bool facebook;
        const char* level;
    };
    const Case cases[] = {
        {0, true, false, "Guest"},   {3, true, false, "MiniReg"}, {3, false, true, "MiniReg"},
        {2, true, false, "Silver"},  {2, false, false, "Silver"}, {1, true, false, "Gold"},
        {1, false, false, "Silver"}, {4, true, true, "Gold"},     {4, false, true, "Silver"},
        {-1, true, false, "Gold"},
    };
    for (const Case& c : cases) {
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
        user->SetUserType(c.userType);
        user->SetIsFullRegistered(c.fullRegistered);
        user->SetIsFacebookConnected(c.facebook);
        AppContent::Instance()->SetUserData(user);
        M::DispatchSuccess();
        const auto& attributes = watch.UserAttributes();
        // The pair is read from the end, level first and Facebook flag last, so entries of earlier
        // cases do not matter. With fewer than two entries the unsigned size() - 2 would wrap
        // around, hence the assertion.
        ASSERT_GE(attributes.size(), 2u);
        EXPECT_EQ(attributes[attributes.size() - 2],
                  (std::pair<std::string, std::string>{"UVexloRegLevel", c.level}))
            << c.userType << " " << c.fullRegistered;
        EXPECT_EQ(attributes.back(), (std::pair<std::string, std::string>{"USER_IS_FACEBOOK_CONNECTED",
                                                                          c.facebook ? "True" : "False"}));
    }
}

// After an after-login connect (path 5), DispatchSuccess chooses between two outcomes: context 2
// raises the success event, the other contexts tried here a refresh together with one more
// post-login run. It is never both.
TEST_F(ZombluUserLoginUtilTest, SuccessEventByPathAndContext) {
    struct Case {
        int context;
        bool refresh;
    };
    const Case cases[] = {{2, false}, {0, true}, {1, true}, {-1, true}};
    // A refresh runs the post-login checks; their bonus redemptions are sign-in flows of their own,
    // whose ends this count is not about.
    auto& checks = Vexlo::Lotto::PostLogin::PostLoginCommands::Current();
    // Empty sequences replace the two checks, so a refresh still runs its post-login part but
    // starts no further flow that would add to the counts.
    checks.CheckFacebookConnection = [] { return Make<Tarsil::Command::SequentialCommand>(); };
    checks.CheckVexloConnection = [] { return Make<Tarsil::Command::SequentialCommand>(); };
    for (const Case& c : cases) {
        OnPath([&c] { M::AfterLoginViaVexlo(c.context, "api/1.0/lotto/"); });
        // Taken after OnPath, because starting the flow may itself move the counters. For context
        // 0 the differences are then 1 refresh, 0 successes and 1 post-login; for context 2 they
        // are 0, 1 and 0.
        const int successes = watch.successes, refreshes = watch.refreshes;
        const int postLogins = AppContent::Instance()->PostLoginCount();
        M::DispatchSuccess();
        EXPECT_EQ(watch.refreshes - refreshes, c.refresh ? 1 : 0) << c.context;
        EXPECT_EQ(watch.successes - successes, c.refresh ? 0 : 1) << c.context;
        EXPECT_EQ(AppContent::Instance()->PostLoginCount() - postLogins, c.refresh ? 1 : 0);
    }
    // The counterpart on another path: the success event comes without any context having been
    // passed to this entry point.
    OnPath([] { M::InitialLoginViaVexlo("api/1.0/lotto/"); });
    const int successes = watch.successes;
    M::DispatchSuccess();
    EXPECT_EQ(watch.successes, successes + 1) << "path 1 is not an after-login connect";
}

// The queue has to be emptied before the failure event goes out. If that happened afterwards, the
// step "again" queued by the listener would be wiped together with the old flow.
TEST_F(ZombluUserLoginUtilTest, ListenerMayStartANewFlowFromTheEvent) {
    int calls = 0;
    M::OnLoginFlowFailure.Add([&calls] {
        // Only the first failure starts a new flow, so a further one could not restart it over and
        // over.
        if (++calls == 1) {
            M::ResetLoginActionsQueue();
            M::QueueLoginAction({"again", [] {}});
            M::TriggerNextLoginAction();
        }
    });
    M::DispatchFailure();
    EXPECT_EQ(M::QueuedActionNames(), std::vector<std::string>{"again"})
        << "the queue was empty before the event";
}

// The four steps show the same dialog and differ only in the error context, which is the step's
// own name. The second button stays hidden, leaving the player no way on but the restart.
TEST_F(ZombluUserLoginUtilTest, FatalErrorStepsOfferOnlyARestart) {
    const std::vector<std::pair<std::string, void (*)()>> steps = {
        {"FatalErrorSavingLocalData", &M::FatalErrorSavingLocalData},
        {"FatalErrorLoadingUserDataFromServer", &M::FatalErrorLoadingUserDataFromServer},
        {"FatalErrorLoggingInVexloUser", &M::FatalErrorLoggingInVexloUser},
        {"FatalErrorUpdatingUsersFacebookData", &M::FatalErrorUpdatingUsersFacebookData},
    };
    for (const auto& [context, step] : steps) {
        step();
        const auto fatal = watch.Fatals().back();
        EXPECT_EQ(fatal->errorContext, context);
        EXPECT_EQ(fatal->errorDetail, "");
        EXPECT_EQ(fatal->errorURL, "");
        EXPECT_EQ(fatal->vo->HeaderKey, "ERROR");
        EXPECT_EQ(fatal->vo->MessageKey, "Unable to Load User Data");
        EXPECT_TRUE(fatal->vo->ShouldShowActionBtnOne);
        EXPECT_EQ(fatal->vo->ActionKeyOne, "Restart!");
        EXPECT_FALSE(fatal->vo->ShouldShowActionBtnTwo);
    }
    // One dialog for each step: 4 steps, 4 entries. A step that raised two would pass the checks
    // on back() above and be caught only here.
    EXPECT_EQ(watch.Fatals().size(), 4u);
}

// A successful save keeps the queue and goes on to "next". A failed one replaces the queue, so
// "next" is neither run nor kept. On the Facebook path HideLoader comes before the fatal step, on
// the e-mail path the fatal step stands alone. A missing factory is treated like a failed save.
TEST_F(ZombluUserLoginUtilTest, SaveContinuesOrEndsOnTheSaveError) {
    struct Case {
        std::function<void()> path;
        bool succeeds;
        bool factory;
        std::vector<std::string> after;  // what the queue holds once the save answered
    };
    const std::vector<Case> cases = {
        {[] { M::InitialLoginViaVexlo(""); }, true, true, {"SaveLocalData", "next"}},
        {[] { M::InitialLoginViaFacebook(""); }, false, true, {"HideLoader", "FatalErrorSavingLocalData"}},
        {[] { M::InitialLoginViaVexlo(""); }, false, true, {"FatalErrorSavingLocalData"}},
        {[] { M::InitialLoginViaVexlo(""); }, true, false, {"FatalErrorSavingLocalData"}},
    };
    for (const Case& c : cases) {
        OnPath(c.path);
        // The first case leaves "next" in ran, which would spoil the count of the cases after it.
        ran.clear();
        watch.save->succeeds = c.succeeds;
        if (!c.factory) M::SaveCommandFactory = nullptr;
        M::QueueLoginAction({"SaveLocalData", &M::SaveLocalData});
        M::QueueLoginAction(Step("next", false));
        // Counted after OnPath and before the trigger, so the difference below covers this save
        // only.
        const auto fatals = watch.Fatals().size();
        M::TriggerNextLoginAction();
        EXPECT_EQ(M::QueuedActionNames(), c.after);
        EXPECT_EQ(ran.size(), c.succeeds && c.factory ? 1u : 0u);
        EXPECT_EQ(watch.Fatals().size() - fatals, c.succeeds && c.factory ? 0u : 1u);
        watch.Install();
    }
}

// The step is queued twice on purpose: a flow that is started again adds its command again, and
// the sequence must still hold just one.
TEST_F(ZombluUserLoginUtilTest, ResumeSequenceHoldsOneHideLoaderCommand) {
    auto resume = AppContent::Instance()->AppResumeSequence();
    M::ResetLoginActionsQueue();
    M::QueueLoginAction({"Add", &M::AddHideLoaderToResumeActions});
    M::QueueLoginAction({"Add", &M::AddHideLoaderToResumeActions});
    M::QueueLoginAction(Step("end", false));
    M::TriggerNextLoginAction();
    EXPECT_EQ(ran, std::vector<std::string>{"end"});
    // Returning to the app takes the loader down.
    AppContent::Instance()->ShowViewLottoLoader();
    resume->Execute();
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
    const auto& requests = AppContent::Instance()->LoaderRequests();
    // The hidden loader alone would prove nothing, as hiding it twice looks the same as hiding it
    // once. A second command would show here as a count of 2.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), AppContent::LoaderRequest::Hide), 1)
        << "one command in the sequence";
}

// Separates the two ways of clearing state. A logout forgets the player but leaves the listeners,
// so the next sign-in is still heard; a restart removes them too.
TEST_F(ZombluUserLoginUtilTest, LogoutWipeKeepsListenersButARestartDropsThem) {
    M::SetMergeRequest("OLD", "old-address", true);
    M::SetWasFacebook(true);
    M::WipeStateOnLogout();
    EXPECT_EQ(M::Path(), -1);
    EXPECT_EQ(M::InitialPath(), -1);
    EXPECT_FALSE(M::OldUUID());
    EXPECT_FALSE(M::OldEmail());
    EXPECT_FALSE(M::ShouldMergeAccounts());
    EXPECT_FALSE(M::WasFacebook());
    M::DispatchFailure();
    EXPECT_EQ(watch.failures, 1) << "the wipe leaves the listeners";

    M::ResetForRestart();
    M::DispatchFailure();
    M::DispatchSuccess();
    // The count still stands at 1 from the failure before the restart. The fixture's own listeners
    // are gone as well by now, so nothing dispatched after ResetForRestart can be counted through
    // watch.
    EXPECT_EQ(watch.failures, 1) << "a restart leaves no listener behind";
    EXPECT_EQ(watch.successes, 0);
}

}  // namespace
