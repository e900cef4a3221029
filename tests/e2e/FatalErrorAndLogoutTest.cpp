/*
 * Drives two server-raised situations, maintenance and a required logout, plus direct fatal
 * errors, through the app's real screens and the local game server. A test picks a canned server
 * case or calls the app context, runs frames until the screen's layout is there, then taps its
 * buttons and reads the app's restart, logout and quit state. Engine time has to pass between the
 * layout's arrival and a tap that should count. Tracking events end up in a recorder that the
 * fixture registers for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "lobby/modals/ViewMaintenanceErrorContent.h"
#include "lobby/modals/ViewMaintenanceErrorController.h"
#include "path/engine/PathDataVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/TrackingConstants.h"
#include "server/net/services/LoadServerDataService.h"
#include "server/net/services/PlayTileService.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/screens/GenericErrorController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Lotto::UI::GenericErrorController;
using Vexlo::Lotto::UI::ViewMaintenanceErrorController;

namespace {

constexpr char kFatalGroup[] = "UGUI FATAL ERROR";

// The marketing service as the tracking fan-out sees it: it keeps the events it was sent.
class RecordingSDK : public Vexlo::Common::Tracking::ITrackableSDK {
public:
    // Flattens the event into one line so that a test can compare whole lists: the name, then "
    // key=value" for each parameter. An event CRITICAL_ERROR whose Error parameter is empty
    // becomes "CRITICAL_ERROR Error=". Null parameters leave the name alone.
    void TrackEvent(const std::string& event,
                    const std::shared_ptr<Vexlo::Common::Tracking::TrackingParams>& params) override {
        std::string text = event;
        if (params)
            for (const auto& [key, value] : *params)
                text += " " + key + "=" + value.TryGet<std::string>()->c_str();
        sent.push_back(text);
    }
    std::string ToString() const override { return "RecordingSDK"; }
    std::vector<std::string> sent;
};

class FatalErrorAndLogoutTest : public ScreenTest {
protected:
    // The base goes first, and the tracking manager is then put into the app context it has
    // prepared. The recorder is shared: the manager gets it under the marketing service's key, and
    // the test reads it through its own pointer.
    void SetUp() override {
        ScreenTest::SetUp();
        auto app = AppContent::Instance();
        app->TrackingManager = Make<Vexlo::Common::Tracking::TrackingManager>();
        tracked = std::make_shared<RecordingSDK>();
        app->TrackingManager->RegisterTrackableSDK(Vexlo::Lotto::Data::TrackingConstants::SDK_LEANPLUM,
                                                   tracked);
    }
    // Reverse order of SetUp: the tracking manager is disposed while the app context is still in
    // place, and the base comes last.
    void TearDown() override {
        AppContent::Instance()->TrackingManager->Dispose();
        tracked.reset();
        ScreenTest::TearDown();
    }

    // Null while the group has no active controller or one of another type, so it can be polled.
    std::shared_ptr<ViewMaintenanceErrorController> FatalScreen() const {
        return std::dynamic_pointer_cast<ViewMaintenanceErrorController>(Active(kFatalGroup));
    }
    std::shared_ptr<RecordingSDK> tracked;
    static std::shared_ptr<Vexlo::Lotto::Data::PathDataVO> Tile() {
        return Make<Vexlo::Lotto::Data::PathDataVO>(12, "Tile", "logo.png", "landscape", false);
    }
};

TEST_F(FatalErrorAndLogoutTest, MaintenanceShowsOneFatalScreenWhoseButtonRestarts) {
    server->SetCase("/api/1.0/app/config", "maintenance");
    ASSERT_TRUE(CallAndWait(Make<Vexlo::Lotto::Net::LoadServerDataService>("1.0.0")).succeeded);
    auto play = Make<Vexlo::Lotto::Net::PlayTileService>(Tile(), 4, "x");
    ASSERT_TRUE(CallAndWait(play).succeeded);

    std::shared_ptr<ViewMaintenanceErrorController> screen;
    // The controller can be active before its layout has loaded, so the wait asks for both.
    RunUntilNetwork([&] {
        screen = FatalScreen();
        return screen && screen->Content();
    });
    ASSERT_TRUE(screen);
    EXPECT_EQ(AppContent::Instance()->DialogRequests().size(), 2u) << "both answers raised the fatal error";
    EXPECT_EQ(tracked->sent, (std::vector<std::string>{"CRITICAL_ERROR Error=", "CRITICAL_ERROR Error="}));

    // A third answer in maintenance mode, once the screen shows: still the one screen.
    ASSERT_TRUE(CallAndWait(Make<Vexlo::Lotto::Net::PlayTileService>(Tile(), 4, "x")).succeeded);
    // Gives a second screen, if one were raised, frames to appear before the check.
    Frames(3);
    EXPECT_EQ(FatalScreen(), screen);
    int layouts = 0;
    const auto group = Manager()->GetContentGroup(kFatalGroup)->transform();
    // Counts the children whose name starts with "ViewMaintenanceError"; the same controller
    // pointer alone would not rule out a second layout beside it.
    for (size_t i = 0; i < group->childCount(); ++i)
        layouts += group->GetChild(i)->sceneObject()->name().rfind("ViewMaintenanceError", 0) == 0;
    EXPECT_EQ(layouts, 1);

    const auto& vo = screen->DataVO();
    EXPECT_EQ(vo->HeaderKey, "Down For Maintenance");
    EXPECT_EQ(vo->ActionKeyOne, "Restart!");
    EXPECT_FALSE(vo->ShouldShowActionBtnTwo) << "the protocol asks for no close button";

    // An owning pointer to the layout, so its background can still be read after the screen has
    // been disposed.
    auto ui = screen->Content();
    Tap(ui->m_TryAgainBtn);
    EXPECT_EQ(AppContent::Instance()->RestartCount(), 0)
        << "the button answers once the screen has played in";
    Advance(0.7);
    Tap(ui->m_TryAgainBtn);
    EXPECT_EQ(AppContent::Instance()->RestartCount(), 1) << "the record's first action: the restart";
    EXPECT_TRUE(screen->IsClearRequested()) << "added with auto-close";
    Advance(0.5);
    EXPECT_FALSE(ui->m_Background->activeSelf());
    EXPECT_TRUE(screen->IsDisposed());
}

TEST_F(FatalErrorAndLogoutTest, FatalButtonsAreRestartThenCloseLabelledByTheServerCopyWhenItHasThem) {
    struct Case {
        const char* name;
        bool restart, close, serverCopy;
        std::vector<std::string> labels;
    };
    // Nothing in the loop resets the quitting flag, so the close-only case, which sets it, comes
    // after the two restart cases that expect it to be false.
    const std::vector<Case> cases = {
        {"both, default labels", true, true, false, {"Restart!", "Close"}},
        {"both, server copy", true, true, true, {"Start again", "Quit"}},
        {"close only", false, true, false, {"Close"}},
        {"neither", false, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto app = AppContent::Instance();
        // New app data for each case, so the server copy of one case cannot label the buttons of
        // the next.
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        if (c.serverCopy) {
            app->AppData->Copy.Set("CP_ErrorRestartBtn", "Start again");
            app->AppData->Copy.Set("CP_ErrorCloseBtn", "Quit");
        }
        auto vo = Vexlo::Lotto::Data::GenericErrorDataVO::Create();
        // The call fills in the record it is given, so the buttons can be read from it before the
        // screen loads.
        app->ShowFatalError(vo, "detail", "url", "context", c.restart, c.close);
        std::vector<std::string> labels;
        if (vo->ShouldShowActionBtnOne) labels.push_back(vo->ActionKeyOne);
        if (vo->ShouldShowActionBtnTwo) labels.push_back(vo->ActionKeyTwo);
        EXPECT_EQ(labels, c.labels);

        std::shared_ptr<ViewMaintenanceErrorController> screen;
        RunUntilNetwork([&] {
            screen = FatalScreen();
            return screen && screen->Content();
        });
        ASSERT_TRUE(screen);
        Advance(0.7);
        Tap(screen->Content()->m_TryAgainBtn);
        if (c.labels.empty()) {
            EXPECT_FALSE(screen->IsClearRequested()) << "a button without an action leaves the screen open";
        } else {
            EXPECT_TRUE(screen->IsClearRequested());
            EXPECT_EQ(Engine::Runtime::isQuitting(), !c.restart)
                << "closing the app is the first action only without restart";
        }
        // The case without actions leaves its screen open, so the group is cleared here; otherwise
        // the next case's wait could find the old screen.
        Manager()->Clear(kFatalGroup);
        Advance(0.5);
        EXPECT_TRUE(screen->IsDisposed());
        Engine::Log::Clear();
    }
}

TEST_F(FatalErrorAndLogoutTest, TheLogoutAnswerShowsADialogWhoseOneButtonLogsOutAndStays) {
    server->SetCase("/api/2.0/lotto/play-tile", "logout-required");
    CallAndWait(Make<Vexlo::Lotto::Net::PlayTileService>(Tile(), 4, "x"));
    std::shared_ptr<GenericErrorController> dialog;
    RunUntilNetwork([&] {
        dialog = std::dynamic_pointer_cast<GenericErrorController>(Active("UGUI ERROR"));
        return dialog && dialog->Content();
    });
    ASSERT_TRUE(dialog) << "in the dialog's own group";
    // Lets the dialog play in before its button is tapped.
    Advance(0.5);
    auto ui = dialog->Content();
    auto locale = AppContent::Instance()->LocaleManager;
    EXPECT_EQ(ui->HeaderLabel->text(), locale->GetCopy("CP_ERROR_LOGOUT_REQUIRED_HEADER"));
    EXPECT_EQ(ui->MessageLabel->text(), locale->GetCopy("CP_ERROR_LOGOUT_REQUIRED_BODY"));
    EXPECT_EQ(ui->ActionButtonOneLabel->text(), "OK");
    EXPECT_TRUE(ui->ActionButtonOne->sceneObject()->activeSelf());
    EXPECT_FALSE(ui->ActionButtonTwo->sceneObject()->activeSelf());
    EXPECT_FALSE(ui->CloseButton->sceneObject()->activeSelf());

    Tap(ui->ActionButtonOne);
    EXPECT_EQ(AppContent::Instance()->LogoutCount(), 1);
    // Unlike the fatal screen, whose button also requests its clearing, this dialog remains after
    // its action has run.
    EXPECT_FALSE(dialog->IsClearRequested()) << "the dialog stays";
}

}  // namespace
