#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounts/facebook/FacebookManager.h"
#include "accounts/facebook/InitFacebookCommand.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/Reachability.h"
#include "engine/testing/EngineTest.h"
#include "framework/locale/LocaleManager.h"
#include "platform/facebook/FacebookSDKStandIn.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "shell/context/AppContent.h"

using namespace Vexlo::Lotto::Facebook;
using Platform::Facebook::FacebookSDK;
using Platform::Facebook::FacebookSDKStandIn;
using Vexlo::Lotto::AppContent;

namespace {

// The tests compare this list with the log-in arguments as a sequence, so its order matters too.
// Of the three, a declined "user_friends" still lets the log-in succeed, while declining either of
// the others fails it.
const std::vector<std::string> SCOPE = {"email", "public_profile", "user_friends"};

class FacebookManagerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sdk = Make<FacebookSDKStandIn>();
        FacebookSDK::SetCurrent(sdk);
        auto app = AppContent::Instance();
        app->LocaleManager = Make<Tarsil::Locale::LocaleManager>();
        // The fatal-screen test compares the header and message with English text, which comes
        // from this default copy.
        Vexlo::Lotto::Data::CopyConstants::InitDefaultCopy(app->LocaleManager);
        manager = FacebookManager::Instance();
    }
    void TearDown() override {
        // The fixture lets go of its own references before the base class tears the engine down.
        manager.reset();
        sdk.reset();
        EngineTest::TearDown();
    }

    // The codes each event raised, in order, as "Event:code".
    void Watch() {
        // The name is captured by value because the listener outlives this call, and with it the
        // reference parameter.
        auto watch = [this](FacebookManager::Event& event, const std::string& name) {
            event.Add([this, name](Engine::Object*, const FacebookEventArgs& a) {
                events.push_back(name + ":" + std::to_string(static_cast<int>(a.EventCode)));
            });
        };
        // Deep-link, invite and invitable-friends events are not recorded; a test of those must
        // add them here or it sees an empty list.
        watch(manager->OnInitSuccess, "InitSuccess");
        watch(manager->OnInitialLoginSuccess, "LoginSuccess");
        watch(manager->OnInitialLoginFailure, "LoginFailure");
        watch(manager->OnUserInfoSuccess, "UserInfoSuccess");
        watch(manager->OnUserInfoFailure, "UserInfoFailure");
        watch(manager->OnAppFriendsSuccess, "FriendsSuccess");
        watch(manager->OnAppFriendsFailure, "FriendsFailure");
        watch(manager->OnReadRequestsSuccess, "RequestsSuccess");
        watch(manager->OnReadRequestsFailure, "RequestsFailure");
    }

    // The flag must be set before Init, which then succeeds at once. Tests that call this before
    // Watch keep "InitSuccess:0" out of their recorded events.
    void Initialised() {
        sdk->SetInitialized(true);
        manager->Init();
    }

    // Takes the first argument of each recorded API call, which is the path with its query, in
    // call order and including calls made during set-up.
    std::vector<std::string> GraphPaths() const {
        std::vector<std::string> paths;
        for (const auto& call : sdk->CallsOf("API"))
            paths.push_back(call.Args[0]);
        return paths;
    }

    // Other kinds of dialog are skipped, so an empty result means no fatal screen was requested.
    std::vector<std::string> FatalContexts() const {
        std::vector<std::string> contexts;
        for (const auto& r : AppContent::Instance()->DialogRequests())
            if (r.kind == AppContent::DialogRequest::Kind::Fatal) contexts.push_back(r.errorContext);
        return contexts;
    }

    std::shared_ptr<FacebookSDKStandIn> sdk;
    std::shared_ptr<FacebookManager> manager;
    // Grows for the whole test; a test that logs in again must clear it before comparing.
    std::vector<std::string> events;
};

TEST_F(FacebookManagerTest, InitOnAnInitialisedSDKSucceedsAtOnce) {
    Watch();
    Initialised();
    EXPECT_EQ(events, std::vector<std::string>{"InitSuccess:0"});
    EXPECT_TRUE(sdk->CallsOf("Init").empty());
    EXPECT_EQ(sdk->CallsOf("ActivateApp").size(), 1u);
    // 40 seconds is past the 30-second init timeout, so a timer still running would have shown the
    // fatal screen by now.
    Advance(40);
    EXPECT_TRUE(FatalContexts().empty()) << "no timer was left behind";
}

TEST_F(FacebookManagerTest, InitAnswersAfterADelay) {
    Watch();
    sdk->SetInitReply(FacebookSDKStandIn::InitReply::Initialize, 12.0);
    manager->Init();
    // The answer is due at 12.0 seconds: nothing may have happened at 11.9, and at 12.1 the event
    // must be there.
    Advance(11.9);
    EXPECT_TRUE(events.empty());
    Advance(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"InitSuccess:0"});
    // This reaches 42.1 seconds, beyond the 30 seconds the first attempt was allowed.
    Advance(30);
    EXPECT_TRUE(FatalContexts().empty()) << "the answered attempt's timer is gone";
}

TEST_F(FacebookManagerTest, ThreeFailedInitsEndOnTheFatalScreen) {
    Watch();
    // The SDK answers after one second but stays uninitialised, which counts as a failed try and
    // leads to another.
    sdk->SetInitReply(FacebookSDKStandIn::InitReply::StayUninitialized, 1.0);
    manager->Init();
    Advance(10);
    // The retry amount of 3 is the total number of tries, not three more after the first.
    EXPECT_EQ(sdk->CallsOf("Init").size(), 3u);
    EXPECT_EQ(FatalContexts(), std::vector<std::string>{"InitFacebookCommand - Tries exceeded Retry Amount"});
    const auto& fatal = AppContent::Instance()->DialogRequests().back();
    EXPECT_EQ(fatal.vo->HeaderKey, "Oops!");
    EXPECT_EQ(fatal.vo->MessageKey, "Sorry, Something went wrong. Please restart and try again.");
    EXPECT_TRUE(fatal.vo->ShouldShowActionBtnOne) << "the restart button";
    EXPECT_FALSE(fatal.vo->ShouldShowActionBtnTwo) << "no close-app button";
    // A further minute shows that neither a fourth try nor a leftover timer brings a second fatal
    // screen.
    Advance(60);
    EXPECT_EQ(sdk->CallsOf("Init").size(), 3u);
    EXPECT_EQ(FatalContexts().size(), 1u);
    // A failed start raises no event; listeners of OnInitSuccess simply hear nothing.
    EXPECT_TRUE(events.empty());
}

// Silence is treated differently from a failed answer: the first timeout ends the start, and Init
// is called just once.
TEST_F(FacebookManagerTest, SilentInitTimesOutAfterThirtySecondsWithoutRetry) {
    Watch();
    sdk->SetInitReply(FacebookSDKStandIn::InitReply::Never);
    manager->Init();
    Advance(29.9);
    EXPECT_TRUE(FatalContexts().empty());
    Advance(0.2);
    EXPECT_EQ(FatalContexts(), std::vector<std::string>{"InitFacebookCommand - HandleFacebookInitTimeout"});
    Advance(60);
    EXPECT_EQ(sdk->CallsOf("Init").size(), 1u);
    EXPECT_EQ(FatalContexts().size(), 1u);
}

TEST_F(FacebookManagerTest, LateInitAnswerAfterTheTimeoutIsIgnored) {
    Watch();
    // The answer comes one second after the 30-second timeout, when the fatal screen is already
    // up, and must not raise OnInitSuccess.
    sdk->SetInitReply(FacebookSDKStandIn::InitReply::Initialize, 31.0);
    manager->Init();
    Advance(32);
    EXPECT_EQ(FatalContexts().size(), 1u);
    EXPECT_TRUE(events.empty());
}

TEST_F(FacebookManagerTest, OperationsNeedAnInitialisedSDK) {
    // Each entry must throw before it touches the SDK; a new operation that needs an initialised
    // SDK belongs in this list.
    const std::vector<std::pair<const char*, std::function<void()>>> guarded = {
        {"InitialLogin", [this] { manager->InitialLogin(SCOPE, 146, 146); }},
        {"RequestUserInfo", [this] { manager->RequestUserInfo(); }},
        {"LoadUserProfilePicture", [this] { manager->LoadUserProfilePicture(manager->PlayerUser(), 1, 1); }},
        {"RequestAppFriends", [this] { manager->RequestAppFriends(10); }},
        {"RequestInvitableFriends", [this] { manager->RequestInvitableFriends(); }},
        {"ReadAllRequests", [this] { manager->ReadAllRequests(); }},
        {"RequestDeepLink", [this] { manager->RequestDeepLink(); }},
        {"InviteFriends", [this] { manager->InviteFriends("t", "m", "d"); }},
    };
    for (const auto& [name, call] : guarded) {
        // Caught by hand rather than with EXPECT_THROW, because the message is compared as well as
        // the type.
        try {
            call();
            ADD_FAILURE() << name << " ran without an initialised SDK";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), FacebookManager::NOT_INITIALIZED) << name;
        }
    }
    EXPECT_TRUE(sdk->Calls().empty()) << "nothing reached the SDK";

    manager->GiftFriend("t", "m", "obj", {"1"}, "d", nullptr);
    manager->GetObjects("obj");
    manager->DeleteReadRequest("4711", nullptr);
    manager->TrackEvent("EVT", 1.5f, {});
    // The call list was empty just before, so 4 stands for one SDK call from each of the four
    // operations.
    EXPECT_EQ(sdk->Calls().size(), 4u) << "these go to the SDK unchecked";
}

TEST_F(FacebookManagerTest, LogoutWithoutAnInitialisedSDKDoesNothing) {
    auto before = manager->PlayerUser();
    EXPECT_NO_THROW(manager->Logout());
    EXPECT_TRUE(sdk->CallsOf("LogOut").empty());
    // The same pointer is expected: without an initialised SDK the player record is not replaced
    // either.
    EXPECT_EQ(manager->PlayerUser(), before);
}

TEST_F(FacebookManagerTest, LoginOutcomes) {
    using R = FacebookSDKStandIn::LogInReply;
    struct Case {
        R reply;
        std::set<std::string> declined;
        // The number after the colon is the event code: 0 for success, 2 for a cancelled dialog, 1
        // for an error and 3 for a missing permission.
        std::vector<std::string> expected;
        // How often the log-in dialog is opened: 2 when a needed permission was declined and asked
        // for again.
        size_t logins;
    };
    const Case cases[] = {
        {R::Grant, {}, {"LoginSuccess:0"}, 1},
        {R::Grant, {"user_friends"}, {"LoginSuccess:0"}, 1},
        {R::Cancel, {}, {"LoginFailure:2"}, 1},
        {R::Error, {}, {"LoginFailure:1"}, 1},
        // Asked once more, then the log-in gives up instead of asking for ever.
        {R::Grant, {"email"}, {"LoginFailure:3"}, 2},
        {R::Grant, {"public_profile"}, {"LoginFailure:3"}, 2},
    };
    Initialised();
    Watch();
    for (const Case& c : cases) {
        // Without this log-out the player from the case before would still be logged in, and the
        // next log-in would skip the dialog.
        sdk->LogOut();
        auto before = sdk->CallsOf("LogInWithReadPermissions").size();
        events.clear();
        sdk->SetLogInReply(c.reply);
        sdk->SetDeclinedPermissions(c.declined);
        manager->InitialLogin(SCOPE, 146, 146);
        // Enough frames for the log-in, the permissions read and one repeat of both.
        Frames(10);
        EXPECT_EQ(events, c.expected) << static_cast<int>(c.reply) << " declined " << c.declined.size();
        auto logins = sdk->CallsOf("LogInWithReadPermissions");
        EXPECT_EQ(logins.size() - before, c.logins);
        EXPECT_EQ(logins.back().Args, SCOPE) << "the same scope every time";
    }
}

TEST_F(FacebookManagerTest, ReaskedPermissionGrantedTheSecondTimeSucceeds) {
    Initialised();
    Watch();
    sdk->SetDeclinedPermissions({"email"});
    manager->InitialLogin(SCOPE, 146, 146);
    Frames(2);  // the log-in and the permissions read
    // Fatal on purpose: the rest of the test has meaning only while the second request is open and
    // not yet answered.
    ASSERT_EQ(sdk->CallsOf("LogInWithReadPermissions").size(), 2u);
    // Changed between the second request and its answer, so this time the email permission is
    // granted.
    sdk->SetDeclinedPermissions({});
    Frames(5);
    EXPECT_EQ(events, std::vector<std::string>{"LoginSuccess:0"});
}

TEST_F(FacebookManagerTest, LoggedInPlayerSkipsTheDialog) {
    Initialised();
    Watch();
    sdk->SetLoggedIn(true, {"email", "public_profile"});
    manager->InitialLogin(SCOPE, 146, 146);
    Frames(3);
    EXPECT_TRUE(sdk->CallsOf("LogInWithReadPermissions").empty());
    // Being logged in spares the player the dialog but not the permissions read, which the manager
    // needs for its later permission tests.
    EXPECT_EQ(GraphPaths(), std::vector<std::string>{"/me/permissions"});
    EXPECT_EQ(events, std::vector<std::string>{"LoginSuccess:0"});
}

TEST_F(FacebookManagerTest, PermissionTests) {
    // An empty list is no free pass: it gives false until a permissions read has been made, and
    // true afterwards.
    EXPECT_FALSE(manager->DoesUserHavePermissions({})) << "false before any permission read";
    Initialised();
    // Declining this one does not fail the log-in, so the permissions are read and one of them is
    // known to be refused.
    sdk->SetDeclinedPermissions({"user_friends"});
    manager->InitialLogin(SCOPE, 146, 146);
    Frames(3);
    EXPECT_TRUE(manager->DoesUserHavePermissions({}));
    EXPECT_TRUE(manager->DoesUserHavePermissions({"email", "public_profile"}));
    // One refused permission is enough to make the whole list fail.
    EXPECT_FALSE(manager->DoesUserHavePermissions({"email", "user_friends"}));
    // Never part of the scope, so there is no entry for it; unknown counts as not granted.
    EXPECT_FALSE(manager->DoesUserHavePermission("user_birthday"));
}

// Starts each test with a logged-in player whose three permissions have been read. The permissions
// call made here stays in the SDK's record, so GraphPaths begins with "/me/permissions".
class SignedInFacebookManagerTest : public FacebookManagerTest {
protected:
    void SetUp() override {
        FacebookManagerTest::SetUp();
        Initialised();
        sdk->SetLoggedIn(true, {"email", "public_profile", "user_friends"});
        manager->InitialLogin(SCOPE, 146, 146);
        Frames(2);
        // Watching starts after the log-in, so its success event is not in the list the tests
        // compare.
        Watch();
    }
};

TEST_F(SignedInFacebookManagerTest, UserInfoReadsTheProfileThenThePicture) {
    auto profile = FacebookSDKStandIn::Profile{};
    profile.Email = "shared-address";
    sdk->SetProfile(profile);
    manager->RequestUserInfo();
    Frames(4);
    // The picture path needs the id from the profile answer, so the two reads cannot be swapped.
    // The size 146 comes from InitialLogin in SetUp, as RequestUserInfo takes none.
    EXPECT_EQ(GraphPaths(),
              (std::vector<std::string>{"/me/permissions",
                                        "/me?fields=id,email,token_for_business,first_name,last_name",
                                        "/123/picture?width=146&height=146"}));
    EXPECT_EQ(events, std::vector<std::string>{"UserInfoSuccess:0"});
    const auto& player = manager->PlayerUser();
    EXPECT_EQ(player->ID, "123");
    EXPECT_EQ(player->Email, "shared-address");
    EXPECT_EQ(player->TokenForBusiness, "business-123");
    ASSERT_TRUE(player->ProfilePicture);
    EXPECT_EQ(player->ProfilePicture->width(), 146);
}

TEST_F(SignedInFacebookManagerTest, HiddenEmailStillSucceeds) {
    manager->RequestUserInfo();
    Frames(4);
    EXPECT_EQ(events, std::vector<std::string>{"UserInfoSuccess:0"});
    EXPECT_EQ(manager->PlayerUser()->Email, "");
}

TEST_F(SignedInFacebookManagerTest, FailedPictureFailsTheUserInfoWithTheFieldsFilled) {
    sdk->SetGraphReply("/123/picture", FacebookSDKStandIn::GraphReply::Error);
    manager->RequestUserInfo();
    Frames(4);
    EXPECT_EQ(events, std::vector<std::string>{"UserInfoFailure:1"});
    // The profile fields are filled before the picture is requested, so they remain after the
    // picture fails. A failure event therefore does not mean an empty player.
    EXPECT_EQ(manager->PlayerUser()->ID, "123");
    EXPECT_EQ(manager->PlayerUser()->FirstName, "Sam");
    EXPECT_FALSE(manager->PlayerUser()->ProfilePicture);
    EXPECT_FALSE(manager->PlayerUser()->OnProfilePictureLoadedFailure.HasListeners()) << "handlers unhooked";
}

TEST_F(SignedInFacebookManagerTest, PictureAnsweredAfterLogOutIsNotLoggedIn) {
    manager->RequestUserInfo();
    Frames(1);  // "/me" answered, the picture asked for
    sdk->LogOut();
    Frames(2);
    // The picture itself arrived, but the record checks the log-in state when the answer comes,
    // and the manager passes its code 2 on.
    EXPECT_EQ(events, std::vector<std::string>{"UserInfoFailure:2"});
}

TEST_F(SignedInFacebookManagerTest, FriendsReadHonoursTheLimit) {
    std::vector<FacebookSDKStandIn::Friend> friends;
    // Twelve friends against a limit of 10, so a limit that was ignored would show as 12 entries.
    for (int i = 1; i <= 12; ++i)
        friends.push_back({std::to_string(i), "F" + std::to_string(i), "L"});
    sdk->SetFriends(friends);
    manager->RequestAppFriends(10);
    Frames(2);
    EXPECT_EQ(GraphPaths().back(), "/me/friends?fields=first_name,last_name&limit=10");
    EXPECT_EQ(events, std::vector<std::string>{"FriendsSuccess:0"});
    EXPECT_EQ(manager->PlayerUser()->FacebookFriends()->Friends.size(), 10u);
}

TEST_F(SignedInFacebookManagerTest, FriendsWithoutThePermissionSendNothing) {
    // SetUp granted user_friends, so the player has to log out and in again to be without it.
    sdk->LogOut();
    sdk->SetDeclinedPermissions({"user_friends"});
    manager->InitialLogin(SCOPE, 146, 146);
    Frames(3);
    const auto sent = GraphPaths().size();
    // Drops the success event of the second log-in, which was recorded because watching had
    // already begun.
    events.clear();
    manager->RequestAppFriends(10);
    Frames(2);
    EXPECT_EQ(events, std::vector<std::string>{"FriendsFailure:3"});
    // The permission is tested before sending, so the failure costs no Graph call.
    EXPECT_EQ(GraphPaths().size(), sent);
}

TEST_F(SignedInFacebookManagerTest, ReadRequestsDoesNotTestTheLoggedInFlag) {
    sdk->SetAppRequests({R"({"id":"4711_123","message":"A gift"})"});
    manager->ReadAllRequests();
    // Unlike the picture read, which reports a failure after a log-out, this answer is still
    // accepted and stored.
    sdk->LogOut();  // the answer was on its way
    Frames(2);
    EXPECT_EQ(events, std::vector<std::string>{"RequestsSuccess:0"});
    ASSERT_EQ(manager->PlayerUser()->ReadRequests()->ReadRequests().size(), 1u);
}

TEST_F(SignedInFacebookManagerTest, LogoutLeavesAnEmptyPlayer) {
    manager->RequestUserInfo();
    Frames(4);
    auto old = manager->PlayerUser();
    ASSERT_TRUE(old->ProfilePicture);
    // A weak pointer watches the texture without keeping it alive, to prove that the log-out
    // releases it.
    std::weak_ptr<Engine::Texture2D> picture = old->ProfilePicture;
    manager->Logout();
    EXPECT_EQ(sdk->CallsOf("LogOut").size(), 1u);
    EXPECT_NE(manager->PlayerUser(), old);
    EXPECT_EQ(manager->PlayerUser()->ID, "");
    // Asking the new player for permissions makes a fresh record, and its missing map shows that
    // no old grant was carried over.
    EXPECT_FALSE(manager->PlayerUser()->UserPermissions()->Permissions.has_value());
    EXPECT_FALSE(manager->DoesUserHavePermission("email"));
    // The test's own reference must go first; after that, any other owner of the picture would
    // make the next check fail.
    old.reset();
    EXPECT_TRUE(picture.expired());
}

TEST_F(FacebookManagerTest, InitCommandWaitsWhileOfflineThenCompletes) {
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    std::vector<float> progress;
    bool completed = false;
    auto command = Make<InitFacebookCommand>([&progress](float p) { progress.push_back(p); });
    command->OnComplete().Add([&completed] { completed = true; });
    command->Execute();
    // The test gives up its reference, so the waiting command must be kept alive elsewhere until
    // it completes.
    command.reset();
    // Checks fall at 0, 5 and 10 seconds, all of them offline; the next is due at 15, which the
    // later 3.1 seconds pass at 15.1.
    Advance(12);
    EXPECT_TRUE(sdk->CallsOf("Init").empty());
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(3.1);  // the next 5-second check
    EXPECT_EQ(sdk->CallsOf("Init").size(), 1u);
    Frames(2);
    EXPECT_TRUE(completed);
    // Progress is reported once, as complete; the offline waits report nothing.
    EXPECT_EQ(progress, std::vector<float>{1.0f});
}

}  // namespace
