/*
 * Runs the whole application against a local test server and checks start-up, orientation, resume,
 * restart, the back key, lost connections and failing libraries. Most tests call Boot, change one
 * input of the engine such as focus, reachability or a key, let frames or time pass, and read the
 * outcome from AppContent, the log and the dialogs on screen. Advance moves the engine's clock,
 * while RunUntilNetwork waits for answers as the clock stands. A restart replaces both the
 * application and AppContent, so pointers taken before it belong to the run that ended.
 */
#include <gtest/gtest.h>

#include "shell/app/tests/AppBootFixture.h"

#include <optional>
#include <string>
#include <vector>

#include "ads/promo/PromoUtil.h"
#include "assets/caching/CacheGroupVO.h"
#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "assets/management/AssetManagerUtil.h"
#include "assets/management/LibraryDownloadStrategyEnum.h"
#include "assets/management/LibraryHandle.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/net/Reachability.h"
#include "engine/render/Camera.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "framework/audio/MusicPlayer.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "framework/core/EventHandlerExtensions.h"
#include "framework/core/LaunchURLUtil.h"
#include "framework/ui/BaseLottoUGUIButton.h"
#include "framework/util/xxHashUtil.h"
#include "lobby/screen/ViewAppLobbyController.h"
#include "platform/crash/CrashReporting.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/TrackingConstants.h"
#include "server/net/InternetConnectionManager.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/LeanplumManager.h"
#include "server/tracking/TrackingManager.h"
#include "shell/app/ContentGroupTable.h"
#include "shell/app/PushNotificationManager.h"
#include "shell/screens/GenericErrorContent.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/ViewLottoLoaderController.h"

using namespace AppBoot;
using Tarsil::Core::TApplication;
using Vexlo::Lotto::UI::GenericErrorController;

namespace {

// Content groups serve as addresses: a test finds a dialog by the group it is shown in.
constexpr char kQuitGroup[] = "UGUI ANDROID QUIT ERROR";
constexpr char kNoConnectionGroup[] = "UGUI NO CONNECTION ERROR";

// Registered with a TrackingManager, it keeps the events it is sent so that a test can count them
// and read the text of critical errors.
class RecordingSDK : public Vexlo::Common::Tracking::ITrackableSDK {
public:
    void TrackEvent(const std::string& event,
                    const std::shared_ptr<Vexlo::Common::Tracking::TrackingParams>& params) override {
        sent.push_back(event);
        if (event != "CRITICAL_ERROR") return;
        // The parameters may be null, and "Error" may be absent or not a string. Each case adds
        // "(none)", so the list still has one entry for each critical error.
        const Tarsil::Data::Value* error = params ? params->Find("Error") : nullptr;
        const std::string* text = error ? error->TryGet<std::string>() : nullptr;
        criticalErrors.push_back(text ? *text : "(none)");
    }
    std::string ToString() const override { return "RecordingSDK"; }
    // Names in order of arrival, critical errors included.
    std::vector<std::string> sent;
    std::vector<std::string> criticalErrors;  // the "Error" of each critical error
};

// Adds the steps that several tests share. Those that go through AppContent need an application
// that Start or Boot has brought up.
class QuibboApplicationTest : public AppBootTest {
protected:
    // The faked launch URL is static state, so without this it would still be set for the next
    // test's application.
    void TearDown() override {
        Tarsil::DeepLink::LaunchURLUtil::ClearFakedLaunchURL();
        AppBootTest::TearDown();
    }

    // The whole boot up to the sign-in hand-off.
    void Boot() {
        Start();
        RunUntilNetwork([] { return AppContent::Instance()->EnterIntoAppCompleteCount() > 0; }, 30);
        // The wait ends at the first completion or after 30 seconds. Asking for exactly 1 catches
        // a boot that ran out of time as well as one that completed twice.
        ASSERT_EQ(AppContent::Instance()->EnterIntoAppCompleteCount(), 1);
    }
    // The frame between press and release is the one in which the application can see GetKeyDown
    // as true. Without the release, a later call would not count as a new press.
    void PressBack() {
        Engine::Input::SimulateKeyDown(Engine::KeyCode::Escape);
        Frames(1);
        ASSERT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
        Engine::Input::SimulateKeyUp(Engine::KeyCode::Escape);
        Frames(1);
    }
    // Null when the group shows nothing and also when what it shows is not an error dialog, so it
    // serves to check that a dialog has gone.
    static std::shared_ptr<GenericErrorController> Dialog(const std::string& group) {
        return std::dynamic_pointer_cast<GenericErrorController>(Active(group));
    }
    // The dialog's buttons, once it has played in.
    std::vector<std::string> Labels(const std::shared_ptr<GenericErrorController>& dialog) {
        // The content is null until the dialog has been built. Some tests call this method for the
        // wait alone and drop the result.
        RunUntilNetwork([&] { return dialog->Content() != nullptr; });
        std::vector<std::string> labels;
        // Only buttons marked to be shown are listed, so comparing the result checks their number
        // and order too.
        const auto& vo = dialog->DataVO();
        if (vo->ShouldShowActionBtnOne) labels.push_back(vo->ActionKeyOne);
        if (vo->ShouldShowActionBtnTwo) labels.push_back(vo->ActionKeyTwo);
        if (vo->ShouldShowActionBtnThree) labels.push_back(vo->ActionKeyThree);
        return labels;
    }
    // Reads the group's own switch, which tells a layer that was turned off from one that is
    // merely empty.
    static bool LayerActive(const char* group) {
        return AppContent::Instance()->ContentManager->GetContentGroup(group)->SceneObject()->activeSelf();
    }
    // Puts in a new TrackingManager with the recorder as its SDK, so events of the boot are not
    // counted. It has to follow Boot, and the tests that use it dispose the manager at their end.
    std::shared_ptr<RecordingSDK> Track() {
        auto app = AppContent::Instance();
        app->TrackingManager = Make<Vexlo::Common::Tracking::TrackingManager>();
        auto sdk = std::make_shared<RecordingSDK>();
        app->TrackingManager->RegisterTrackableSDK(Vexlo::Lotto::Data::TrackingConstants::SDK_LEANPLUM, sdk);
        return sdk;
    }
};

// Calls Start and not Boot, so what is checked here has to be in place without waiting for the
// sign-in hand-off.
TEST_F(QuibboApplicationTest, StartUpBuildsTheGroupsCachesCamerasAudioAndShowsThePreloader) {
    Start();
    auto app = AppContent::Instance();
    auto application = Application();
    ASSERT_TRUE(application);
    // AppContent holds the application through a weak pointer and so does not keep it alive.
    EXPECT_EQ(app->QuibboApplication.lock(), application);
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(app->Environment, server->BaseURL()) << "no environment yet: the production address";

    // The 24 groups under the content root, each at its depth.
    const auto root = Engine::SceneObject::Find(QuibboApplication::CONTENT_ROOT_UGUI);
    ASSERT_TRUE(root);
    const auto& table = Vexlo::Lotto::ContentGroupTable::Groups();
    // The loop below takes its ids from the table itself and would not notice an entry that was
    // lost; the fixed count does.
    ASSERT_EQ(table.size(), 24u);
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.id);
        auto group = app->ContentManager->GetContentGroup(entry.id);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->transform()->parent(), root->transform());
        EXPECT_FLOAT_EQ(group->transform()->localPosition().z, entry.depth);
    }

    // The disk-cache groups with their limits; none verifies MD5.
    using Tarsil::Caching::CachingConstants;
    // This is 10 x 1024 x 1024 bytes. The other limit is the largest int64_t, which in effect is
    // no limit.
    constexpr int64_t tenMiB = 10485760;
    const int64_t unlimited = 9223372036854775807;
    // The values are written out here and not read from the application's code, so a limit or
    // expiry that changes by accident fails the test. A true in the last column means a default
    // expiry of 30 days, a false means none.
    const struct {
        const char* id;
        int64_t maxBytes;
        bool expires;
    } caches[] = {
        {"CG_UIImages", tenMiB, false},
        {"CG_Contests", unlimited, true},
        {"CG_KenoSlotMachines", unlimited, false},
        {"CG_LottoDS", tenMiB, false},
        {"CG_ScratchCardsBingo", unlimited, true},
        {"CG_KenoCards", unlimited, true},
        {"CG_LottoCards", unlimited, true},
        {"CG_PowerBall", unlimited, true},
        {"CG_ScratchCardsDuzUduDira", unlimited, true},
        {"CG_SlotMachines", unlimited, true},
        {"CG_ScratchCardsTicTacToe", unlimited, true},
        {"CG_KenoScratchCards", unlimited, true},
        {"CG_ScratchCardsDorovedarOred", unlimited, true},
        {"CG_ScratchCards", unlimited, true},
        {"CG_GiftPackLobby", unlimited, true},
    };
    auto cache = Tarsil::AssetManagement::AssetManager::Instance()->CacheManager();
    for (const auto& c : caches) {
        SCOPED_TRACE(c.id);
        auto group = cache->GetCacheGroup(c.id);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->MaxBytesTotal, c.maxBytes);
        EXPECT_EQ(group->DefaultExpiry,
                  c.expires ? Tarsil::System::TimeSpan::FromDays(30) : CachingConstants::EXPIRY_NONE());
        EXPECT_FALSE(group->ExpectsMD5Verification);
    }

    // The overlay camera is off until a restart or an ad needs it; the UI camera is found.
    ASSERT_TRUE(app->BlackOverlayCamera);
    EXPECT_FALSE(app->BlackOverlayCamera->sceneObject()->activeSelf());
    EXPECT_TRUE(app->Camera2D_UGUI);
    EXPECT_EQ(Engine::UI::EventSystem::pixelDragThreshold(), 10) << "multiplier 1 at 1920 x 1080";

    ASSERT_TRUE(app->MusicPlayer);
    EXPECT_EQ(app->MusicPlayer->ActiveTrackKey(), "MenuMusic.wav");
    // The placeholder is still in the text: GetCopy gives the template, and the percentage is
    // filled in elsewhere.
    EXPECT_EQ(app->LocaleManager->GetCopy("CP_20_PRELOADER_LOADING"), "LOADING {cv_percent}%")
        << "default copy";
    // Reporting must start exactly once. The version it is given is the build number followed by
    // the environment and the platform.
    ASSERT_EQ(Platform::CrashReporting::Starts().size(), 1u);
    EXPECT_EQ(Platform::CrashReporting::Starts()[0].version, std::string(BUILD_NUMBER) + "_PROD_Linux");
}

// The slow way to landscape turns the screen three times, each turn settling for half a second once
// the screen reports it, and only then completes.
TEST_F(QuibboApplicationTest, FixingLandscapeTurnsThroughPortraitAndSettlesBeforeItCompletes) {
    Start();
    auto app = Application();
    ASSERT_TRUE(app);
    using O = Engine::ScreenOrientation;
    // Start-up has left the screen in landscape, so it is put into portrait to give the first turn
    // something to do.
    Engine::Screen::SetOrientation(O::Portrait);
    int done = 0;
    app->ForceAndFixLandscape([&done] { ++done; });
    // Recorded at frame 0, right after the call. The first turn to landscape therefore has to
    // happen inside ForceAndFixLandscape, before any frame runs.
    std::vector<std::pair<O, int>> turns{{Engine::Screen::orientation(), 0}};  // orientation, frame
    int completedAt = -1;
    // Three turns of at least 30 frames each need 90 frames or a little more. The bound of 150
    // ends the loop if the callback never comes.
    for (int frame = 1; frame <= 150 && completedAt < 0; ++frame) {
        Frames(1);
        if (Engine::Screen::orientation() != turns.back().first)
            turns.emplace_back(Engine::Screen::orientation(), frame);
        if (done) completedAt = frame;
    }
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_EQ(turns[0].first, O::LandscapeLeft);
    EXPECT_EQ(turns[1].first, O::Portrait);
    EXPECT_EQ(turns[2].first, O::LandscapeLeft);
    // Half a second is 30 frames. Up to 2 more are allowed for the screen to report the turn and
    // the next step to begin.
    for (size_t i = 1; i < turns.size(); ++i) {
        EXPECT_GE(turns[i].second - turns[i - 1].second, 30) << "half a second at 60 frames";
        EXPECT_LE(turns[i].second - turns[i - 1].second, 32);
    }
    EXPECT_EQ(done, 1);
    EXPECT_GE(completedAt - turns[2].second, 30);
    // The size has to be landscape too, not just the reported orientation.
    EXPECT_GT(Engine::Screen::width(), Engine::Screen::height());
}

TEST_F(QuibboApplicationTest, DragThresholdIsTheAssetMultiplierTimesTenPixels) {
    // Set before Start, because the threshold is worked out during start-up. At 2560 x 1440 the
    // multiplier is 2 and gives 2 x 10 = 20, where 1920 x 1080 has multiplier 1 and gives 10.
    Engine::Screen::SetResolution(2560, 1440);
    Start();
    EXPECT_EQ(Engine::UI::EventSystem::pixelDragThreshold(), 20);
}

// Without AppData a resume leaves early: it neither runs the sequence nor restarts. It must still
// take back IsOutOfExperience, or the app would count as away although it has the focus.
TEST_F(QuibboApplicationTest, AResumeBeforeTheConfigurationRunsNothing) {
    Start();
    auto app = AppContent::Instance();
    ASSERT_FALSE(app->AppData) << "the configuration answer has not arrived in this frame";
    auto ran = std::make_shared<int>(0);
    // A probe: the counter rises if the resume runs its sequence.
    Application()->AppResumeSequence()->AppendCommand(
        Make<Tarsil::Command::ExecuteActionCommand>([ran] { ++*ran; }));
    Engine::Runtime::SetApplicationFocus(false);
    EXPECT_TRUE(app->IsOutOfExperience);
    Engine::Runtime::SetApplicationFocus(true);
    EXPECT_TRUE(Engine::Log::Contains("Early Cancel due to App Data Not being Populated"));
    EXPECT_FALSE(app->IsOutOfExperience);
    EXPECT_EQ(*ran, 0);
    EXPECT_EQ(app->RestartCount(), 0);
}

// Each row: what waits for the resume and how long the app was away, then whether it restarts
// and, when it adopts a player, whom.
TEST_F(QuibboApplicationTest, ResumeRestartsOrRunsTheResumeSequence) {
    Boot();
    // A restart builds the app anew: the rows after it run on the new application and context.
    std::shared_ptr<AppContent> app;
    std::shared_ptr<QuibboApplication> application;
    // Each run has its own AppContent, so the threshold and both managers have to be set again
    // after every restart. Until this is called, app and application still point at the run that
    // ended.
    const auto takeTheRunningApp = [&app, &application] {
        app = AppContent::Instance();
        application = Application();
        // In seconds, with the limit itself included: 299.9 away does not restart and 300 does.
        app->AppData->Config->RestartTimeoutThreshold = 300;
        app->LeanplumManager = Make<Vexlo::Common::SDK::LeanplumManager>(false);
        app->PushNotificationManager =
            Make<Vexlo::Lotto::SDK::PushNotificationManager>(true, std::vector<std::string>{"promo"});
    };
    takeTheRunningApp();

    struct Case {
        const char* name;
        double away;
        std::optional<std::string> launchURL;
        std::optional<std::string> pushPayload;
        bool restarts;
        std::string adoptedGMT;  // empty: the pending player stays
        std::string adoptedSource;
    };
    // The rows build on each other and have to keep their order. The row for the pending player
    // expects the G-2 that the row before it adopted, and each row with a handled key needs the
    // row that first brought SPRING or SUMMER. G-3 is not adopted because its e-mail is missing.
    const std::vector<Case> cases = {
        {"just below the threshold", 299.9, std::nullopt, std::nullopt, false, "", ""},
        {"at the threshold", 300, std::nullopt, std::nullopt, true, "", ""},
        {"launch URL names another player", 1, "vexlo://open?gmt=G-2&email=b%40x.com&emh=H-2", std::nullopt,
         true, "G-2", ""},
        {"launch URL names the pending player", 1, "vexlo://open?gmt=G-2&email=b%40x.com", std::nullopt,
         false, "", ""},
        {"launch URL with a hash and no e-mail", 1, "vexlo://open?gmt=G-3&emh=H-3", std::nullopt, false, "",
         ""},
        {"push payload names another player", 1, std::nullopt, "vexlo://push?gmt=G-4&email=d%40x.com&emh=H-4",
         true, "G-4", "push_notification"},
        {"launch URL brings a new promo key", 1, "vexlo://open?promo-key=SPRING", std::nullopt, true, "", ""},
        {"launch URL brings the handled promo key", 1, "vexlo://open?promo-key=SPRING", std::nullopt, false,
         "", ""},
        {"push payload brings a new promo key", 1, std::nullopt, "SUMMER", true, "", ""},
        {"push payload brings the handled promo key", 1, std::nullopt, "SUMMER", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The override is static and outlives a restart, so a row without a launch URL has to
        // clear the one before it.
        if (c.launchURL)
            Tarsil::DeepLink::LaunchURLUtil::OverrideWithFakedLaunchURL(*c.launchURL);
        else
            Tarsil::DeepLink::LaunchURLUtil::ClearFakedLaunchURL();
        if (c.pushPayload) app->PushNotificationManager->AddPendingNotification("promo", *c.pushPayload);
        // A copy and not a reference, since the resume may put another player in place of this
        // one.
        const std::string pendingBefore = app->PendingLocalLoadUserData->GMT;
        auto ran = std::make_shared<int>(0);
        // Holding the sequence keeps the comparison below sound: while this pointer lives, a new
        // sequence cannot get the same address.
        auto sequence = application->AppResumeSequence();
        sequence->AppendCommand(Make<Tarsil::Command::ExecuteActionCommand>([ran] { ++*ran; }));
        const int restarts = app->RestartCount();

        Engine::Runtime::SetApplicationFocus(false);
        EXPECT_TRUE(app->IsOutOfExperience);
        // The clock has not moved since the focus was lost, so the time of the pause has to equal
        // the present reading.
        EXPECT_DOUBLE_EQ(app->LastPausedAt, Engine::Time::realtimeSinceStartup());
        Advance(c.away, 10);
        Engine::Runtime::SetApplicationFocus(true);
        Frames(1);

        // Still read from the old context, as the delay of the restart has not passed yet.
        EXPECT_EQ(app->RestartCount() - restarts, c.restarts ? 1 : 0);
        EXPECT_EQ(*ran, c.restarts ? 0 : 1) << "the appended command runs once, at a resume without restart";
        if (!c.restarts) {
            EXPECT_FALSE(app->IsOutOfExperience);
            EXPECT_NE(application->AppResumeSequence(), sequence) << "a fresh sequence for the next resume";
            EXPECT_FALSE(app->PushNotificationManager->HasNext("promo")) << "resume clears the payloads";
        } else {
            EXPECT_TRUE(app->IsOutOfExperience) << "a restart rebuilds the app anyway";
            EXPECT_EQ(application->AppResumeSequence(), sequence);
        }
        // A player named at the resume is the pending one in the ending context already, before
        // the restart takes effect.
        if (!c.adoptedGMT.empty()) {
            const auto& user = app->PendingLocalLoadUserData;
            EXPECT_EQ(user->GMT, c.adoptedGMT);
            EXPECT_FALSE(user->EmailAddress.empty());
            EXPECT_EQ(user->Source, c.adoptedSource);
        } else {
            EXPECT_EQ(app->PendingLocalLoadUserData->GMT, pendingBefore);
        }
        // A resume that restarts may leave its payload queued. Clearing here, which also empties
        // the native store, keeps it from reaching a later row.
        app->PushNotificationManager->ClearNotifications();
        if (c.restarts) {
            Advance(1);  // the restart's delay and the restart scene's
            // The scene loads over several frames when the machine is busy, and the old context
            // stays until the new application replaces it.
            RunUntilNetwork(
                [&application, &app] {
                    auto next = Application();
                    // The new run's sign-in has ended, either way.
                    auto context = AppContent::Instance();
                    // The first condition covers the time between the scenes, when there may be no
                    // application. Waiting for the end of the sign-in lets the next row begin on a
                    // run that has settled.
                    return next && next != application && context != app &&
                           (context->EnterIntoAppCompleteCount() > 0 || !context->DialogRequests().empty());
                },
                30);
            // The test's own pointer keeps the old object in memory after its disposal, so it can
            // still be asked.
            ASSERT_TRUE(application->IsDisposed()) << "the restart disposed the application object";
            ASSERT_NE(Application(), application) << "the restart scene started a new application";
            takeTheRunningApp();
        }
    }
    EXPECT_TRUE(Engine::Log::Contains("LeanplumManager.SetUserAttributes: UCurrentTokens"))
        << "pausing writes the token count to the marketing service";
    // The launch URL is logged without its query, which names the player.
    EXPECT_TRUE(Engine::Log::Contains("HandleOnAppResumed: Launch URL = vexlo://open"));
    // A query begins with a question mark, so no line about a resume may contain one, in whichever
    // row it was written.
    for (const auto& line : Engine::Log::Lines()) {
        if (line.text.find("HandleOnAppResumed") != std::string::npos) {
            EXPECT_EQ(line.text.find('?'), std::string::npos) << line.text;
        }
    }
}

}  // namespace

namespace {

// The lobby's content or layout that the first run asked for arrives once a restart has begun: the
// ending run drops it (its application and assets are about to go) and shows no lobby, and only the
// new run's own lobby loads and shows.
class RestartDropsLobbyAnswersTest : public QuibboApplicationTest {
protected:
    // The paths name both the request on the server and the fixture file that holds its answer.
    static constexpr char kLobby[] = "api/2.0/lotto/load-lobby";
    static constexpr char kLayout[] = "api/2.0/lotto/load-lobby-layout";

    static bool LobbyShown() {
        return std::dynamic_pointer_cast<Vexlo::Lotto::AppLobby::ViewAppLobbyController>(
                   Active("UGUI VIEW")) != nullptr;
    }
    // Holds the first answer of the path, restarts once the run asked for it, then lets it go.
    void Check(const std::string& held, const std::string& dropped, size_t layoutsOfTheEndingRun) {
        // The held answer is the ordinary fixture, so only its timing differs from a normal run.
        // It is scripted before Boot to be in place whenever the run first asks.
        server->Http().ScriptNext(
            held, Vexlo::DevServer::Answer::Json(
                      Engine::FileSystem::ReadAllText(server->Http().FixtureFolder() + "/" + held + ".json"))
                      .Stall());
        Boot();
        auto first = AppContent::Instance();
        // The request has reached the server, so it is sure to be open when the restart begins.
        RunUntilNetwork([&] { return server->Http().CountOn(held) == 1; });
        first->HandleRestart();
        server->Http().ReleaseStalled();
        // The clock stands, so the restart's delay has not passed when the answer arrives.
        RunUntilNetwork([&] {
            // Ends on the expected log line and also on either wrong outcome, so a run that
            // carries on fails in the checks below without waiting out the time limit.
            return Engine::Log::Contains(dropped) ||
                   server->Http().CountOn(kLayout) > layoutsOfTheEndingRun || LobbyShown();
        });
        // Gives a lobby that must not appear the frames it would need to do so, before its absence
        // is checked.
        Frames(2);
        EXPECT_TRUE(Engine::Log::Contains(dropped));
        EXPECT_EQ(server->Http().CountOn(kLayout), layoutsOfTheEndingRun) << "the ending run goes no further";
        EXPECT_FALSE(LobbyShown());

        Advance(1);  // the restart's delay and the restart scene's
        RunUntilNetwork([&] { return AppContent::Instance() != first && LobbyShown(); });
        EXPECT_EQ(server->Http().CountOn(kLobby), 2u);
        // The new run adds one layout request to those of the ending run: 0 + 1 = 1 when the
        // content was held, 1 + 1 = 2 when the layout was. The content was asked for once by each
        // run in both cases.
        EXPECT_EQ(server->Http().CountOn(kLayout), layoutsOfTheEndingRun + 1);
        // Looks for exceptions that were caught and logged, which would not fail the test by
        // themselves.
        for (const auto& line : Engine::Log::Lines())
            EXPECT_EQ(line.text.find(" threw: "), std::string::npos) << line.text;
    }
};

// Held at the first step, so the ending run never comes to ask for the layout and accounts for 0
// layout requests.
TEST_F(RestartDropsLobbyAnswersTest, TheContentOfTheLobbyIsDropped) {
    Check(kLobby,
          "[LoadAppLobbyDataCommand] - the run that asked for the lobby has ended; its answer is dropped", 0);
}

// Held one step later: the content has been answered, and the layout request, the ending run's 1,
// is the one open at the restart.
TEST_F(RestartDropsLobbyAnswersTest, TheLayoutOfTheLobbyIsDropped) {
    Check(kLayout,
          "[LoadAppLobbyLayoutCommand] - the run that asked for the lobby has ended; its answer is dropped",
          1);
}

// One run goes through a second press, NO, MORE GAMES and YES in turn. Every press after an answer
// has to bring a new dialog, which shows that the answer before it let go of the old one.
TEST_F(QuibboApplicationTest, BackKeyAsksOnceAndNoTakesBackThePendingQuit) {
    Boot();
    auto app = AppContent::Instance();
    // A loader that would cover the quit dialog's depth while the dialog takes input.
    app->ShowViewLottoLoader();
    // The loader has to be up first, or finding its layer off below would say nothing about the
    // dialog.
    RunUntilNetwork([&app] { return app->ViewLottoLoader() && app->ViewLottoLoader()->Content(); });

    PressBack();
    auto dialog = Dialog(kQuitGroup);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Labels(dialog), (std::vector<std::string>{"YES", "NO"}));
    EXPECT_EQ(dialog->DataVO()->HeaderKey, "ARE YOU SURE?");
    EXPECT_EQ(dialog->DataVO()->MessageKey, "Are you sure you want to quit?");
    EXPECT_FALSE(LayerActive("UGUI LOADER")) << "nothing above the dialog while it is up";
    EXPECT_FALSE(LayerActive("UGUI BLOCKER"));
    // Counted after the first press, so a request made by the second one would show.
    const size_t dialogs = app->DialogRequests().size();
    PressBack();
    EXPECT_EQ(Dialog(kQuitGroup), dialog) << "a second press does nothing";
    EXPECT_EQ(app->DialogRequests().size(), dialogs);

    // The host began quitting on the key; NO takes it back, through a real tap on the button.
    Engine::Runtime::Quit();
    Advance(0.7);
    Engine::Testing::UIDriver::Tap(*dialog->Content()->ActionButtonTwo->SceneObject());
    EXPECT_FALSE(Engine::Runtime::isQuitting()) << "NO cancels the engine's pending quit";
    EXPECT_TRUE(LayerActive("UGUI LOADER")) << "the loader is back once the dialog has gone";

    // Configured, a third button does the same as NO.
    app->AppData->Config->IsAndroidQuitMoreGamesEnabled = true;
    Advance(0.7);
    PressBack();
    // The dialog just answered may still be in its group while it goes away, so the wait is for a
    // different one.
    RunUntil([&dialog] { return Dialog(kQuitGroup) && Dialog(kQuitGroup) != dialog; }, 5);
    auto again = Dialog(kQuitGroup);
    ASSERT_TRUE(again);
    EXPECT_NE(again, dialog) << "after NO the next press asks again";
    EXPECT_EQ(Labels(again), (std::vector<std::string>{"YES", "NO", "MORE GAMES"}));
    // Starts another pending quit for the button to take back. Without it isQuitting would be
    // false whatever the button did.
    Engine::Runtime::Quit();
    Advance(0.7);
    Engine::Testing::UIDriver::Tap(*again->Content()->ActionButtonThree->SceneObject());
    EXPECT_FALSE(Engine::Runtime::isQuitting());

    Advance(0.7);
    PressBack();
    RunUntil([&again] { return Dialog(kQuitGroup) && Dialog(kQuitGroup) != again; }, 5);
    auto last = Dialog(kQuitGroup);
    ASSERT_TRUE(last);
    // Called for its wait alone: the button cannot be tapped before the content exists.
    Labels(last);
    Advance(0.7);
    // No call to Quit comes before this tap, so the quit seen below has to come from YES itself.
    Engine::Testing::UIDriver::Tap(*last->Content()->ActionButtonOne->SceneObject());
    EXPECT_TRUE(Engine::Runtime::isQuitting()) << "YES quits";
    EXPECT_TRUE(Engine::Log::Contains("APP QUIT"));
}

// The dialog follows the connection: a loss opens it and a restored connection closes it. A second
// loss while it shows, or a second restore when it has gone, changes nothing.
TEST_F(QuibboApplicationTest, ALostConnectionShowsOneDialogUntilItComesBack) {
    Boot();
    // Follows Boot, so the count of NOINTERNET_SHOWN starts at zero.
    auto tracked = Track();
    auto app = AppContent::Instance();
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Frames(2);
    auto dialog = Dialog(kNoConnectionGroup);
    ASSERT_TRUE(dialog);
    // The only button carries the copy for closing, and as the end of this test shows, it quits
    // the application.
    EXPECT_EQ(Labels(dialog), (std::vector<std::string>{app->LocaleManager->GetCopy("CP_CLOSE_BTN")}));
    EXPECT_EQ(dialog->DataVO()->HeaderKey, app->LocaleManager->GetCopy("CP_GE_NI_HEADER"));
    EXPECT_EQ(dialog->DataVO()->MessageKey, app->LocaleManager->GetCopy("CP_GE_NI_MESSAGE"));
    // The post-login checks still running beside it track their own events (the lobby's load).
    const auto shown = [&tracked] {
        return std::count(tracked->sent.begin(), tracked->sent.end(), "NOINTERNET_SHOWN");
    };
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(LayerActive("UGUI LOADER"));

    // A second loss while it shows: still the one dialog, tracked once.
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Raised by hand: no frame has run since the reachability was set back, so the dialog is still
    // up when this second loss comes.
    Dispatch(Vexlo::Lotto::Net::InternetConnectionManager::Instance()->OnConnectionLost, nullptr);
    EXPECT_EQ(Dialog(kNoConnectionGroup), dialog);
    EXPECT_EQ(shown(), 1);

    // The restored connection is noticed only in these frames, and the dialog then needs some time
    // to leave.
    Frames(2);
    RunUntil([] { return Dialog(kNoConnectionGroup) == nullptr; }, 5);
    EXPECT_FALSE(Dialog(kNoConnectionGroup)) << "restored clears it";
    EXPECT_TRUE(LayerActive("UGUI LOADER"));
    // Restored again without a dialog changes nothing; a new loss shows a new dialog.
    Dispatch(Vexlo::Lotto::Net::InternetConnectionManager::Instance()->OnConnectionRestored, nullptr);
    EXPECT_FALSE(Dialog(kNoConnectionGroup));

    // Its only way out is quitting.
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Frames(2);
    auto again = Dialog(kNoConnectionGroup);
    ASSERT_TRUE(again);
    EXPECT_NE(again, dialog);
    Labels(again);
    Advance(0.7);
    Engine::Testing::UIDriver::Tap(*again->Content()->ActionButtonOne->SceneObject());
    EXPECT_TRUE(Engine::Runtime::isQuitting());
    EXPECT_TRUE(Engine::Log::Contains("APP QUIT"));
    app->TrackingManager->Dispose();
}

// Two failures in a row may ask for the fatal screen only once, so the user does not get one for
// every library that fails.
TEST_F(QuibboApplicationTest, TheFirstLibraryErrorAsksForTheFatalScreenAndLaterOnesAreSwallowed) {
    Boot();
    auto app = AppContent::Instance();
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    // Two downloads of a library the server does not have, one after the other.
    assets->SetLibraryAssetBundlesURL("LibraryViewInterrupterMessageAssets", server->BaseURL() + "missing/");
    // Counted before the downloads, because the boot may have made requests of its own.
    const size_t before = app->DialogRequests().size();
    for (const char* name : {"First", "Second"}) {
        auto handle =
            Tarsil::AssetManagement::LibraryHandle::Create(name, {"LibraryViewInterrupterMessageAssets"});
        auto failed = std::make_shared<bool>(false);
        handle->OnError.Add([failed] { *failed = true; });
        handle->DownloadToDisk(Tarsil::AssetManagement::LibraryDownloadStrategyEnum::IN_PARALLEL);
        // The first download has failed before the second begins, so it is certain which of the
        // two asks for the screen.
        RunUntilNetwork([failed] { return *failed; });
        ASSERT_TRUE(*failed) << name;
        handle->Dispose();
    }
    Frames(2);
    EXPECT_FALSE(Engine::Log::Contains("wasn't trying to handle it")) << "the second failure is swallowed";
    ASSERT_EQ(app->DialogRequests().size(), before + 1) << "the fatal screen shows once";
    const auto& request = app->DialogRequests().back();
    EXPECT_EQ(request.kind, AppContent::DialogRequest::Kind::Fatal);
    EXPECT_EQ(request.vo->MessageKey, app->LocaleManager->GetCopy("CP_FE_UNABLE_TO_LOAD_ASSETS"));
    EXPECT_EQ(request.vo->HeaderKey, app->LocaleManager->GetCopy("CP_FE_HEADER"));
    // The context names the handler the error came through, which tells it from fatal errors
    // raised elsewhere.
    EXPECT_EQ(request.errorContext, "HandleOnLibraryError");
    EXPECT_FALSE(request.errorDetail.empty()) << "the handle's reason";
    EXPECT_TRUE(request.vo->ShouldShowActionBtnOne) << "the restart button";
    EXPECT_FALSE(request.vo->ShouldShowActionBtnTwo) << "no close button";
}

// A bundle whose bytes are not its record's is refused with a warning that names it, the hash and the
// size the record expects and those of the bytes that came; the tracked critical error says the same.
TEST_F(QuibboApplicationTest, ARefusedBundleSaysWhyInTheLogAndInTheTrackedCriticalError) {
    Boot();
    auto sdk = Track();
    auto assets = Tarsil::AssetManagement::AssetManager::Instance();
    const std::string key = "LibraryViewInterrupterMessageAssets";
    assets->SetLibraryAssetBundlesURL(key, server->BaseURL() + "refused/");
    using Tarsil::AssetManagement::AssetManagerUtil;
    // The file name is derived from the library's record so that the scripted path is the one the
    // download will ask for. There has to be exactly one package, as only one answer is scripted.
    const auto packages = AssetManagerUtil::GetRelevantPackageVOs({assets->GetLibraryVO(key)});
    ASSERT_EQ(packages.size(), 1u);
    const std::string bundle = AssetManagerUtil::GetAssetBundleServerFileName(*packages[0]);
    const auto& record = packages[0]->AssetBundle;
    ASSERT_TRUE(record && record->MD5);
    // These bytes arrive in full but are not the bundle's, so it takes the check against the
    // record to refuse them. Their number, 1234, is the size the warning has to quote.
    const std::vector<unsigned char> other(1234, 'x');
    // Joins the "refused/" of the base address set above with the bundle's file name, so the
    // download runs into this answer.
    server->Http().ScriptNext("/refused/" + bundle,
                              Vexlo::DevServer::Answer::Bytes(other, "application/octet-stream"));
    auto handle = Tarsil::AssetManagement::LibraryHandle::Create("Refused", {key});
    auto failed = std::make_shared<bool>(false);
    handle->OnError.Add([failed] { *failed = true; });
    // Cleared right before the download, so a warning that names the bundle belongs to this
    // attempt.
    Engine::Log::Clear();
    handle->DownloadToDisk(Tarsil::AssetManagement::LibraryDownloadStrategyEnum::IN_PARALLEL);
    RunUntilNetwork([failed] { return *failed; });
    ASSERT_TRUE(*failed);
    Frames(2);
    handle->Dispose();

    // The record's field is called MD5, but the hash reported for the bytes is an xxHash, so the
    // text to look for is made with the same function.
    const std::string found =
        Tarsil::Util::xxHashUtil::xxHashToHexString(Engine::Bytes(other.begin(), other.end()));
    std::string warning;
    // Only warnings that name the bundle count; if there are several, the last one is checked.
    for (const auto& line : Engine::Log::Lines())
        if (line.level == Engine::LogLevel::Warning && line.text.find(bundle) != std::string::npos)
            warning = line.text;
    ASSERT_FALSE(warning.empty()) << "no warning names " << bundle;
    for (const std::string& part :
         {*record->MD5, std::to_string(record->BytesTotal) + " bytes", found, std::string("1234 bytes")})
        EXPECT_NE(warning.find(part), std::string::npos) << part << " missing from: " << warning;
    // One refused bundle gives one critical error. The hashes are looked for in both texts, the
    // sizes only in the warning.
    ASSERT_EQ(sdk->criticalErrors.size(), 1u);
    for (const std::string& part : {*record->MD5, found})
        EXPECT_NE(sdk->criticalErrors[0].find(part), std::string::npos) << sdk->criticalErrors[0];
    AppContent::Instance()->TrackingManager->Dispose();
}

TEST_F(QuibboApplicationTest, TheFatalScreenDrawsAboveAKenoNotification) {
    Boot();
    auto app = AppContent::Instance();
    auto notice = Vexlo::Lotto::Data::GenericErrorDataVO::Create();
    auto keno = app->ShowGenericError(notice, std::string("UGUI KENO NOTIFICATION"));
    // The notification has to be there before the fatal screen opens, or the test could pass with
    // nothing to cover.
    RunUntilNetwork([&keno] { return keno->Content() != nullptr; });
    app->ShowFatalError(Vexlo::Lotto::Data::GenericErrorDataVO::Create(), "", "", "test", true, false);
    const auto fatalRoot = app->ContentManager->GetContentGroup("UGUI FATAL ERROR")->transform();
    RunUntilNetwork([&fatalRoot] { return fatalRoot->childCount() > 0; });
    Advance(1);
    // Asks what a tap on the centre of the screen would hit, so the check is on the result on
    // screen and not on the depths in the table.
    auto hit =
        Engine::UI::EventSystem::ObjectAt({Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f});
    ASSERT_TRUE(hit);
    // The object hit is usually some inner part of a screen, so its parents are followed to the
    // top, and one match with the fatal group on the way is enough.
    bool underFatal = false;
    for (auto t = hit->transform(); t; t = t->parent())
        underFatal |= t == fatalRoot;
    EXPECT_TRUE(underFatal) << "the centre of the screen is the fatal screen's: " << hit->name();
}

}  // namespace
