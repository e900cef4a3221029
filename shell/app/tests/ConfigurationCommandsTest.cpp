/*
 * Checks how the configuration is loaded and how the build number is then compared with the limits
 * it carries. LoadServerDataCommand fills the app data from the local server, and
 * CheckBuildNumbersCommand reads it, so a test of the check loads a configuration first. Neither
 * command shows a dialog here: their requests pile up in AppContent, and the tests read them there
 * and press a button by calling its callback. Going to the store and back is played by invoking
 * the resume event by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/management/AssetManager.h"
#include "devserver/GameServer.h"
#include "engine/net/Reachability.h"
#include "framework/application/TApplication.h"
#include "platform/device/ExternalURL.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/app/CheckBuildNumbersCommand.h"
#include "shell/app/LoadServerDataCommand.h"
#include "shell/context/AppContent.h"

namespace {

using namespace Vexlo::Lotto::Command;
using Vexlo::Lotto::AppContent;
using Kind = AppContent::DialogRequest::Kind;

class ConfigurationCommandsTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // The build of tests that set no other; the first test finds it in the request's
        // appVersion.
        AppContent::Instance()->BuildNumber = "1.9";
        tracking.emplace();
    }

    // Runs the command until it completes or the limit passes; whether it completed.
    template <typename T>
    bool Run(const std::shared_ptr<T>& command, double wallSeconds = 10.0) {
        auto done = std::make_shared<bool>(false);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        // A new dialog ends the wait too, since a command that waits for the player would
        // otherwise use up the whole time limit. Only requests beyond dialogsSeen count, so an
        // older dialog does not end a later run at once.
        RunUntilNetwork([&] { return *done || Dialogs().size() > dialogsSeen; }, wallSeconds);
        dialogsSeen = Dialogs().size();
        return *done;
    }
    // The configuration of the named fixture case, loaded by the command itself.
    void LoadConfiguration(const std::string& caseName) {
        // Picks which prepared answer the server gives from now on; the empty name is the default
        // one. A failed load ends only this helper, not the calling test.
        server->SetCase("/api/1.0/app/config", caseName);
        ASSERT_TRUE(Run(Make<LoadServerDataCommand>()));
    }
    // This is the live list: a further request may move its elements, so no reference to an
    // element should be kept across one.
    static const std::vector<AppContent::DialogRequest>& Dialogs() {
        return AppContent::Instance()->DialogRequests();
    }
    // The labels of the visible buttons in order; a button that has a label but is not shown is
    // left out.
    static std::vector<std::string> Buttons(const Vexlo::Lotto::Data::GenericErrorDataVO& vo) {
        std::vector<std::string> labels;
        if (vo.ShouldShowActionBtnOne) labels.push_back(vo.ActionKeyOne);
        if (vo.ShouldShowActionBtnTwo) labels.push_back(vo.ActionKeyTwo);
        if (vo.ShouldShowActionBtnThree) labels.push_back(vo.ActionKeyThree);
        return labels;
    }

    // How many requests earlier runs have already accounted for.
    size_t dialogsSeen = 0;
    std::optional<Vexlo::Testing::TrackingRecorder> tracking;
};

}  // namespace

TEST_F(ConfigurationCommandsTest, TheConfigurationPointsTheAssetManagerAtTheBundleHostAndReportsItsEnd) {
    std::vector<float> progress;
    auto load = Make<LoadServerDataCommand>([&](float p) { progress.push_back(p); });
    ASSERT_TRUE(Run(load));
    // Exactly one report, at the end, and no steps in between.
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    ASSERT_TRUE(AppContent::Instance()->AppData);
    EXPECT_EQ(Tarsil::AssetManagement::AssetManager::Instance()->GetLibraryAssetBundlesURL("LibraryAny"),
              server->BaseURL() + "bundles/ANDROID/");  // a loopback host keeps its plain scheme
    const auto requests = server->Http().ReceivedOn("/api/1.0/app/config");
    // A successful load asks once; a repeated request would fail here.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Query("appVersion").value_or(""), "1.9");
}

TEST_F(ConfigurationCommandsTest, AFailedConfigurationAsksForTheFatalScreenAndNeverCompletes) {
    // With the server gone the device still counts as online, so the load fails instead of waiting
    // for a retry.
    server->Stop();
    auto load = Make<LoadServerDataCommand>([](float) { ADD_FAILURE() << "no progress on failure"; });
    // Run returns on the fatal request, without waiting for its time limit.
    EXPECT_FALSE(Run(load));
    ASSERT_EQ(Dialogs().size(), 1u);
    const auto& request = Dialogs()[0];
    EXPECT_EQ(request.kind, Kind::Fatal);
    EXPECT_EQ(request.vo->HeaderKey, "Sorry");
    EXPECT_EQ(request.vo->MessageKey,
              "We are currently performing server maintenance and will be back shortly.");
    EXPECT_EQ(request.errorContext, "HandleLoadServerDataServiceFailure");
    EXPECT_NE(request.errorURL.find("api/1.0/app/config"), std::string::npos);
    EXPECT_EQ(Buttons(*request.vo), std::vector<std::string>{"Restart!"});
    EXPECT_TRUE(Engine::Log::Contains("Could not load server data."));
    // Half a minute more shows that the failed command neither retries its way to completion nor
    // completes late.
    bool completed = false;
    load->OnComplete().Add([&] { completed = true; });
    Advance(30);
    EXPECT_FALSE(completed);
}

TEST_F(ConfigurationCommandsTest, OfflineBothCommandsWaitAndRunAgainEveryFiveSeconds) {
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    bool loaded = false;
    auto load = Make<LoadServerDataCommand>();
    load->OnComplete().Add([&] { loaded = true; });
    load->Execute();
    // The attempts at 5 and 10 seconds find no network; the one at 15 falls into the 0.2 seconds
    // after the connection is back.
    Advance(14.9);
    EXPECT_TRUE(server->Http().Received().empty());
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(0.2);
    // The retry only starts the request; the answer needs real time to arrive.
    RunUntilNetwork([&] { return loaded; });
    EXPECT_TRUE(loaded);

    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    bool checked = false;
    auto check = Make<CheckBuildNumbersCommand>();
    check->OnComplete().Add([&] { checked = true; });
    check->Execute();
    // Again two attempts: offline at 5 seconds, online at 10. The check compares against the
    // configuration loaded above and needs no request, so it is done as soon as it runs.
    Advance(9.9);
    EXPECT_FALSE(checked);
    // The check's tracking event belongs to the attempt that really runs; waiting sends nothing.
    EXPECT_TRUE(tracking->Deliveries().empty());
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(0.2);
    EXPECT_TRUE(checked);
}

// Build 1.9 is below 1.10 because 9 is less than 10, although as text or as a decimal it would be
// the larger. 1.10.0 is not below 1.10, so a missing third part makes no difference there, and
// 1.9.9 is below it because the second part decides before the third.
TEST_F(ConfigurationCommandsTest, TheBuildCheckComparesDottedNumbersAsIntegers) {
    struct Case {
        const char* build;
        const char* caseName;  // Min/Rec: "" 1.0.0/1.0.0, required 1.10/1.10, recommended 1.0.0/1.10
        bool completesAtOnce;
    };
    for (Case c :
         {Case{"1.9", "", true}, Case{"1.9", "update-required", false}, Case{"1.10", "update-required", true},
          Case{"1.10.0", "update-recommended", true}, Case{"1.9.9", "update-recommended", false}}) {
        SCOPED_TRACE(std::string(c.build) + " " + c.caseName);
        AppContent::Instance()->BuildNumber = c.build;
        LoadConfiguration(c.caseName);
        // Drops whatever was recorded before, so that the single delivery below is the check's
        // own.
        tracking->Clear();
        auto check = Make<CheckBuildNumbersCommand>();
        // False means that Run stopped at a dialog: the update question is open and the command
        // waits.
        EXPECT_EQ(Run(check), c.completesAtOnce);
        ASSERT_EQ(tracking->Deliveries().size(), 1u);
        EXPECT_EQ(tracking->Deliveries()[0],
                  (Vexlo::Testing::TrackingRecorder::Delivery{
                      "sdk_leanplum", "DEBUG_CHECK_BUILD_NUMBERS", {{"Build Number", c.build}}, true}));
        // A check that still waits for the player is ended here, so that it does not reach into
        // the next case.
        if (!c.completesAtOnce) check->Dispose();
    }
}

// The command stays open for good: each return from the store brings the same dialog again, since
// the build is still too old.
TEST_F(ConfigurationCommandsTest, ARequiredUpdateOffersOnlyTheStoreAndAsksAgainAfterEachResume) {
    LoadConfiguration("update-required");
    auto check = Make<CheckBuildNumbersCommand>();
    bool completed = false;
    check->OnComplete().Add([&] { completed = true; });
    EXPECT_FALSE(Run(check));
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_EQ(Dialogs().size(), static_cast<size_t>(visit));
        const auto& vo = *Dialogs().back().vo;
        EXPECT_EQ(Dialogs().back().kind, Kind::Generic);
        EXPECT_EQ(vo.HeaderKey, "Update Required!");
        EXPECT_EQ(Buttons(vo), std::vector<std::string>{"UPDATE"});
        EXPECT_TRUE(vo.AutoCloseActionBtnOne);
        vo.ActionCallbackOne();
        EXPECT_EQ(Platform::ExternalURL::Opened().size(), static_cast<size_t>(visit));
        EXPECT_EQ(Platform::ExternalURL::Opened().back(), "https://store.example/app");
        // Pressing the button opens the store but asks nothing new; the next request comes from
        // the resume alone.
        EXPECT_EQ(Dialogs().size(), static_cast<size_t>(visit));
        Tarsil::Core::TApplication::OnAppResumed.Invoke(nullptr);
    }
    EXPECT_FALSE(completed);
    // Disposing it stops the resume from asking again.
    Dialogs().back().vo->ActionCallbackOne();
    check->Dispose();
    Tarsil::Core::TApplication::OnAppResumed.Invoke(nullptr);
    // Three are the first request and one for each of the two resumes; the resume after Dispose
    // adds none.
    EXPECT_EQ(Dialogs().size(), 3u);
}

// Unlike the required update, this one has a second button, which is the player's way past the
// dialog.
TEST_F(ConfigurationCommandsTest, ARecommendedUpdateLetsThePlayerGoOn) {
    LoadConfiguration("update-recommended");
    auto check = Make<CheckBuildNumbersCommand>();
    bool completed = false;
    check->OnComplete().Add([&] { completed = true; });
    EXPECT_FALSE(Run(check));
    ASSERT_EQ(Dialogs().size(), 1u);
    EXPECT_EQ(Dialogs()[0].vo->HeaderKey, "New Update Available!");
    EXPECT_EQ(Buttons(*Dialogs()[0].vo), (std::vector<std::string>{"UPDATE", "No Thanks"}));
    // To the store and back: asked again; then "No Thanks" completes.
    Dialogs()[0].vo->ActionCallbackOne();
    Tarsil::Core::TApplication::OnAppResumed.Invoke(nullptr);
    ASSERT_EQ(Dialogs().size(), 2u);
    // Visiting the store does not count as an answer, so the command is still open.
    EXPECT_FALSE(completed);
    Dialogs()[1].vo->ActionCallbackTwo();
    EXPECT_TRUE(completed);
    // Once completed, the command no longer reacts to a resume, and the count stays at two.
    Tarsil::Core::TApplication::OnAppResumed.Invoke(nullptr);
    EXPECT_EQ(Dialogs().size(), 2u);
}
