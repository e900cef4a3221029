#include <gtest/gtest.h>

#include "shell/app/tests/AppBootFixture.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/Answer.h"
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Label.h"
#include "framework/audio/MusicPlayer.h"
#include "platform/device/DeviceInfo.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/ITrackableSDK.h"
#include "server/tracking/TrackingManager.h"
#include "shell/screens/PreloaderBallElement.h"

using namespace AppBoot;

namespace {

constexpr char kConfig[] = "/api/1.0/app/config";

class RecordingSDK : public Vexlo::Common::Tracking::ITrackableSDK {
public:
    void TrackEvent(const std::string& event,
                    const std::shared_ptr<Vexlo::Common::Tracking::TrackingParams>&) override {
        sent.push_back(event);
    }
    std::string ToString() const override { return "RecordingSDK"; }
    std::vector<std::string> sent;
};

class PreloaderTest : public AppBootTest {
protected:
    static std::vector<bool> LitBalls() {
        std::vector<bool> lit;
        for (const auto& ball : Preloader()->Content()->BallElements)
            lit.push_back(ball->IsEnabled());
        return lit;
    }
    static std::string Label(const std::shared_ptr<Engine::UI::Label>& label) { return label->text(); }
    // The local game server's configuration answer with copy texts of its own.
    std::string ConfigWithCopy(const std::string& copyEntries) const {
        std::ifstream in(std::string(VEXLO_SOURCE_DIR) + "/devserver/fixtures/api/1.0/app/config.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string body = text.str();
        const std::string marker = "\"copy\": {";
        body.insert(body.find(marker) + marker.size(), copyEntries + ",");
        return body;
    }
};

// The four progresses, in the order server data, social login, scene load, initial bundles, and
// what the screen shows after each report; the configuration answer is held, so nothing else
// reports meanwhile. A lit ball stays lit when a later percentage is lower.
TEST_F(PreloaderTest, WeightedProgressSetsTheLabelAndLightsBallsForGood) {
    server->Http().ScriptNext(kConfig, Vexlo::DevServer::Answer::Status(503).Stall());
    Start();
    auto preloader = Preloader();
    EXPECT_EQ(LoadingText(), "LOADING 1%") << "before any progress";
    ASSERT_EQ(preloader->Content()->BallElements.size(), 5u) << "the layout holds a fifth ball";

    struct Row {
        float server, social, scene, bundles;
        const char* label;
        std::vector<bool> lit;
    };
    const std::vector<Row> rows = {
        {1, 0, 0, 0, "LOADING 5%", {false, false, false, false, false}},
        {1, 0, 0, 0.4f, "LOADING 39%", {true, false, false, false, false}},
        {1, 0, 0, 0.1f, "LOADING 14%", {true, false, false, false, false}},
        {1, 1, 1, 0.5f, "LOADING 58%", {true, true, false, false, false}},
        {1, 1, 1, 0.8f, "LOADING 83%", {true, true, true, true, false}},
        {1, 1, 1, 1, "LOADING 100%", {true, true, true, true, true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        preloader->HandleLoadServerDataProgress(row.server);
        preloader->HandleInitFacebookProgress(row.social);
        preloader->HandleSceneLoadProgress(row.scene);
        preloader->HandleDownloadInitialBundlesProgress(row.bundles);
        EXPECT_EQ(LoadingText(), row.label);
        EXPECT_EQ(LitBalls(), row.lit);
    }
}

TEST_F(PreloaderTest, AppStatsAreTheRecordsJsonBytesInUpperCaseHex) {
    Platform::DeviceInfo::Set("Pixel 7", "Android OS 14 / API-34");
    const std::string hex = ViewPreloaderController::BuildAppStatsHex("1.0.0");
    ASSERT_EQ(hex.size() % 2, 0u);
    std::string decoded;
    for (size_t i = 0; i < hex.size(); i += 2) {
        EXPECT_TRUE(std::isdigit(hex[i]) || std::isupper(hex[i])) << hex;
        decoded += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    EXPECT_EQ(
        decoded,
        R"({"platform":"android","appVersion":"1.0.0","deviceModel":"Pixel 7","operatingSystem":"Android OS 14 / API-34"})");
}

// Created, the screen starts the menu music; its headers wait for the server's copy; the main scene
// is tracked once loaded; the statistics go to the app context before the boot runs.
TEST_F(PreloaderTest, TheBootFillsTheHeadersFromTheServersCopyAndTracksTheMainScene) {
    server->Http().ScriptNext(
        kConfig,
        Vexlo::DevServer::Answer::Json(ConfigWithCopy(
            R"("CP_20_PRELOADER_ABOVE_HEADER": "WELCOME TO", "CP_20_PRELOADER_HEADER": "THE DRAW",)"
            R"( "CP_20_PRELOADER_BELOW_HEADER": "GOOD LUCK", "CP_20_PRELOADER_LOADING": "{cv_percent}% READY")")));
    Start();
    auto app = AppContent::Instance();
    EXPECT_EQ(app->MusicPlayer->ActiveTrackKey(), "MenuMusic.wav");
    auto content = Preloader()->Content();
    EXPECT_EQ(Label(content->HeaderLbl), "") << "no header before the server's copy";
    EXPECT_EQ(app->AppStatsHex, ViewPreloaderController::BuildAppStatsHex(BUILD_NUMBER));

    // The boot makes its own tracking manager; once its services are registered (the attribution
    // service comes last) a manager of the test's own records what the main scene's load tracks.
    RunUntilNetwork([&app] { return app->TrackingManager && app->AppsFlyerManager; }, 30);
    ASSERT_TRUE(app->TrackingManager && app->AppsFlyerManager) << "the tracking services started";
    app->TrackingManager = Make<Vexlo::Common::Tracking::TrackingManager>();
    auto tracked = std::make_shared<RecordingSDK>();
    app->TrackingManager->RegisterTrackableSDK(Vexlo::Lotto::Data::TrackingConstants::SDK_LEANPLUM, tracked);
    RunUntilNetwork([&app] { return app->EnterIntoAppCompleteCount() > 0; }, 30);
    EXPECT_EQ(Label(content->AboveHeaderLbl), "WELCOME TO");
    EXPECT_EQ(Label(content->HeaderLbl), "THE DRAW");
    EXPECT_EQ(Label(content->BelowHeaderLbl), "GOOD LUCK");
    EXPECT_EQ(LoadingText().rfind("LOADING ", 0), 0u)
        << "the loading text is read once, as the screen is prepared";
    EXPECT_EQ(std::count(tracked->sent.begin(), tracked->sent.end(), "DEBUG_LOADMAINSCENE"), 1);
}

// Offline, the configuration step waits and asks again every 5 seconds; the label stays at 1 and
// the no-connection dialog shows; once the network is back the boot goes on.
TEST_F(PreloaderTest, OfflineTheFirstStepWaitsAndTheBootGoesOnOnceOnline) {
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Start();
    Advance(11);
    EXPECT_EQ(server->Http().CountOn(kConfig), 0u);
    EXPECT_EQ(LoadingText(), "LOADING 1%");
    EXPECT_TRUE(Active("UGUI NO CONNECTION ERROR")) << "the no-connection dialog";
    Engine::Reachability::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Advance(4.9);
    RunUntilNetwork([this] { return server->Http().CountOn(kConfig) > 0; });
    EXPECT_EQ(server->Http().CountOn(kConfig), 1u) << "the next try, within 5 seconds";
    RunUntilNetwork([] { return AppContent::Instance()->EnterIntoAppCompleteCount() > 0; }, 30);
    EXPECT_EQ(AppContent::Instance()->EnterIntoAppCompleteCount(), 1);
    EXPECT_FALSE(Active("UGUI NO CONNECTION ERROR"));
}

}  // namespace
