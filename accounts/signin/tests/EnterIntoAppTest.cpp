#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "accounts/signin/CheckFacebookConnectionCommand.h"
#include "accounts/signin/CheckVexloConnectionCommand.h"
#include "accounts/signin/EnterIntoAppCommand.h"
#include "accounts/signin/ZombluUserLoginUtil.h"
#include "accounts/signin/tests/SignInFixture.h"
#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/io/FileSystem.h"
#include "engine/net/Reachability.h"
#include "framework/audio/AudioManager.h"
#include "platform/facebook/FacebookSDKStandIn.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/AppContent.h"

using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Login::CheckFacebookConnectionCommand;
using Vexlo::Lotto::Login::CheckVexloConnectionCommand;
using Vexlo::Lotto::Login::EnterIntoAppCommand;
using M = Vexlo::Lotto::Login::ZombluUserLoginUtil;

namespace {

constexpr char GUEST[] = "/api/1.0/auth/load-guest-user";

class EnterIntoAppTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        Engine::FileSystem::SetPersistentDataPath(folder.str());
        watch.Install();
        AppContent::Instance()->PendingLocalLoadUserData.reset();  // the boot found no saved player
        // Facebook is up but the player's session is gone: its requests fail.
        auto sdk = Make<Platform::Facebook::FacebookSDKStandIn>();
        sdk->SetInitialized(true);
        sdk->SetLogInReply(Platform::Facebook::FacebookSDKStandIn::LogInReply::Error);
        Platform::Facebook::FacebookSDK::SetCurrent(sdk);
    }

    void SavedPlayer(const std::string& gmt, int userType) {
        auto user = Make<Vexlo::Lotto::Data::LocalUserVO>();
        user->GMT = gmt;
        user->UserType = userType;
        user->EmailAddress = "saved-address";
        user->IsMusicMuted = true;
        AppContent::Instance()->PendingLocalLoadUserData = user;
        std::ofstream(AppContent::Instance()->GetLocalUserDataFilePath()) << "saved";
    }
    static bool SavedFileExists() {
        return std::filesystem::exists(AppContent::Instance()->GetLocalUserDataFilePath());
    }

    // Starts the command and keeps an eye on its end.
    std::shared_ptr<bool> Start(const std::shared_ptr<Tarsil::Command::AbstractCommand>& command) {
        auto done = std::make_shared<bool>(false);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        return done;
    }

    Engine::Testing::TempDir folder;
    Vexlo::Testing::SignInWatch watch;
};

TEST_F(EnterIntoAppTest, FirstLaunchWaitsForTheNetworkThenSignsInAGuestAndHandsOver) {
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    auto done = Start(Make<EnterIntoAppCommand>());
    Advance(12);
    EXPECT_TRUE(server->Http().ReceivedOn(GUEST).empty());
    EXPECT_TRUE(AppContent::Instance()->LoaderRequests().empty());
    Engine::Reachability::SetInternetReachability(
        Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Advance(3.1);  // the check at 15 s
    // The sign-in begins behind the loader (the local server may already have answered, and the
    // loader gone again, within these frames).
    const auto& requests = AppContent::Instance()->LoaderRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front(), AppContent::LoaderRequest::Show);
    RunUntilNetwork([done] { return *done; });

    const auto sent = server->Http().ReceivedOn(GUEST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].Query("gmt").has_value());
    const auto pending = AppContent::Instance()->PendingLocalLoadUserData;
    EXPECT_TRUE(Vexlo::Testing::IsServerMadeGmt(pending->GMT)) << pending->GMT;
    EXPECT_EQ(pending->FullName(), "Guest");
    EXPECT_FALSE(pending->IsFirstTimeUser);
    EXPECT_FALSE(pending->IsMusicMuted);
    // The hand-off runs the post-login checks, whose end tracks the lobby load.
    EXPECT_EQ(watch.Events(), (std::vector<std::string>{"CATCHALL_USERREGISTERED", "APP_LOBBY_LOAD"}));
    EXPECT_EQ(watch.save->executed, 1);
    EXPECT_EQ(AppContent::Instance()->EnterIntoAppCompleteCount(), 1);
    EXPECT_FALSE(M::OnLoginFlowSuccess.Count() > 1) << "the command let go of the machine's events";
}

TEST_F(EnterIntoAppTest, SavedPlayersSignInByTheirKind) {
    struct Case {
        const char* gmt;
        int userType;
        int path;
    };
    const Case cases[] = {
        {"", 4, M::PATH_INITIAL_GUEST},   {"P-1", 4, M::PATH_STORED_FACEBOOK},
        {"P-1", 1, M::PATH_STORED_VEXLO}, {"P-1", 2, M::PATH_STORED_VEXLO},
        {"P-1", 3, M::PATH_STORED_VEXLO}, {"P-1", -1, M::PATH_STORED_VEXLO},
        {"P-1", 0, M::PATH_STORED_GUEST},
    };
    for (const Case& c : cases) {
        SavedPlayer(c.gmt, c.userType);
        auto command = Make<EnterIntoAppCommand>();
        command->Execute();
        EXPECT_EQ(M::InitialPath(), c.path) << c.gmt << " " << c.userType;
        command->Dispose();
        M::WipeStateOnLogout();
    }
}

// The saved player's mute flags reach the music and sound groups as the app is entered; a new player
// hears both whatever the record held.
TEST_F(EnterIntoAppTest, TheSavedMuteFlagsMuteTheirGroupsOnEntering) {
    auto app = AppContent::Instance();
    app->AudioManager = Tarsil::Audio::AudioManager::Create();
    struct Case {
        const char* gmt;
        bool music, sfx;
        bool mutedMusic, mutedSfx;
    };
    const Case cases[] = {
        {"P-1", true, false, true, false},
        {"P-1", false, true, false, true},
        {"P-1", false, false, false, false},
        {"", true, true, false, false},
    };
    for (const Case& c : cases) {
        SavedPlayer(c.gmt, 0);
        app->PendingLocalLoadUserData->IsMusicMuted = c.music;
        app->PendingLocalLoadUserData->IsSFXMuted = c.sfx;
        // What the previous case left must be undone, not merely kept.
        app->AudioManager->SetGroupIsMuted(-2, !c.mutedMusic);
        app->AudioManager->SetGroupIsMuted(-1, !c.mutedSfx);
        auto command = Make<EnterIntoAppCommand>();
        command->Execute();
        EXPECT_EQ(app->AudioManager->GetGroupIsMuted(-2), c.mutedMusic) << c.gmt << c.music;
        EXPECT_EQ(app->AudioManager->GetGroupIsMuted(-1), c.mutedSfx) << c.gmt << c.sfx;
        command->Dispose();
        M::WipeStateOnLogout();
    }
    app->AudioManager->Dispose();
    app->AudioManager.reset();
}

TEST_F(EnterIntoAppTest, FailedSignInShowsTheFatalErrorAndKeepsAPlayerNoAnswerRefused) {
    struct Case {
        const char* name;
        int userType;
        const char* emailCase;
        bool wiped;
    };
    const Case cases[] = {
        {"social sign-in cannot reach the player", 4, "", false},
        {"e-mail account refused", 1, "email-exists", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppContent::Instance()->Init();
        server->SetCase("/api/1.0/auth/load-email-user", c.emailCase);
        SavedPlayer("P-1", c.userType);
        auto done = Start(Make<EnterIntoAppCommand>());
        watch.RunClosingDialogs([](std::function<bool()> p) { RunUntilNetwork(p); },
                                [done] { return *done; });
        const auto fatal = Vexlo::Testing::SignInWatch::Fatals();
        ASSERT_EQ(fatal.size(), 1u);
        EXPECT_EQ(fatal[0]->errorContext, "HandleOnUserLoginFlowFailure");
        EXPECT_EQ(fatal[0]->vo->HeaderKey, "ERROR");
        EXPECT_EQ(fatal[0]->vo->MessageKey, "Unable to login user.");
        EXPECT_TRUE(fatal[0]->vo->ShouldShowActionBtnOne);
        EXPECT_FALSE(fatal[0]->vo->ShouldShowActionBtnTwo);
        EXPECT_EQ(SavedFileExists(), !c.wiped);
        EXPECT_EQ(AppContent::Instance()->EnterIntoAppCompleteCount(), 0);
        AppContent::Instance()->Dispose();
        AppContent::Instance()->Environment = server->BaseURL();
        watch.Install();
    }
}

TEST_F(EnterIntoAppTest, ADisposedCommandLeavesNoListenerBehind) {
    SavedPlayer("P-1", 0);
    server->Http().ScriptNext(GUEST, Answer::Json(Vexlo::Testing::GuestAnswer("P-1")).Stall());
    auto command = Make<EnterIntoAppCommand>();
    command->Execute();
    RunUntilNetwork([this] { return server->Http().ReceivedOn(GUEST).size() == 1; });
    const size_t listeners = M::OnLoginFlowSuccess.Count();
    command->Dispose();  // a restart takes the boot down
    EXPECT_EQ(M::OnLoginFlowSuccess.Count(), listeners - 1);
    EXPECT_EQ(M::OnLoginFlowFailure.Count(), listeners - 1);
    server->Http().ReleaseStalled();
    RunUntilNetwork([this] { return watch.successes == 1; });
    EXPECT_EQ(AppContent::Instance()->EnterIntoAppCompleteCount(), 0);
}

TEST_F(EnterIntoAppTest, ConnectionChecksCompleteOnEitherOutcome) {
    struct Case {
        const char* name;
        bool facebookCheck;
        bool eligible;
        const char* serverCase;
    };
    const Case cases[] = {
        {"facebook, not eligible", true, false, ""},
        {"facebook, refused", true, true, "bad"},
        {"e-mail, not eligible", false, false, ""},
        {"e-mail, refused", false, true, "bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
        user->SetGMT("G-1");
        user->SetIsFacebookConnected(c.facebookCheck && c.eligible);
        user->SetIsFullRegistered(!c.facebookCheck && c.eligible);
        AppContent::Instance()->SetUserData(user);
        server->SetCase(c.facebookCheck ? "/redeemFacebookBonus" : "/redeemVexloBonus", c.serverCase);
        std::shared_ptr<Tarsil::Command::AbstractCommand> command;
        if (c.facebookCheck)
            command = Make<CheckFacebookConnectionCommand>();
        else
            command = Make<CheckVexloConnectionCommand>();
        auto done = Start(command);
        command.reset();
        RunUntilNetwork([done] { return *done; });
        EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
    }
    const size_t before = M::OnLoginFlowSuccess.Count();
    auto early = Make<CheckVexloConnectionCommand>();
    server->Http().ScriptNext("/redeemVexloBonus", Answer::Json(R"({"status":"ok"})").Stall());
    auto user = Make<Vexlo::Lotto::Data::UserDataVO>(false);
    user->SetIsFullRegistered(true);
    AppContent::Instance()->SetUserData(user);
    early->Execute();
    early->Dispose();
    EXPECT_EQ(M::OnLoginFlowSuccess.Count(), before) << "disposed early, it leaves no listener";
    server->Http().ReleaseStalled();
}

}  // namespace
