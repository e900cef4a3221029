#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/management/AggregateLibrariesVO.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Label.h"
#include "server/data/AppDataVO.h"
#include "server/data/LaunchVO.h"
#include "server/data/UserDataVO.h"
#include "shell/app/tests/AppBootFixture.h"

using namespace AppBoot;

namespace {

class BootToSignInTest : public AppBootTest {};

// From the first scene to the sign-in hand-off on a fresh device: the configuration, the copy,
// the local files, the main scene, the eight initial bundles and a new guest, in that order.
TEST_F(BootToSignInTest, AFreshDeviceBootsToANewGuest) {
    Start();
    EXPECT_EQ(LoadingText(), "LOADING 1%") << "before any progress";
    auto app = AppContent::Instance();
    RunUntilNetwork([&app] { return app->EnterIntoAppCompleteCount() > 0; }, 30);
    ASSERT_EQ(app->EnterIntoAppCompleteCount(), 1) << "the sign-in flow handed over once";

    ASSERT_TRUE(app->UserData());
    const auto guest = server->Http().ReceivedOn("/api/1.0/auth/load-guest-user");
    ASSERT_EQ(guest.size(), 1u) << "a fresh device signs in a new guest";
    EXPECT_FALSE(guest[0].Query("gmt").has_value()) << "a new guest has no id yet";
    ASSERT_TRUE(app->AppData && app->AppData->Config && app->AppData->Launch) << "the configuration loaded";
    ASSERT_TRUE(app->AppData->Launch->AggregateLibrariesVO);
    std::vector<std::string> named;
    for (const auto& library : app->AppData->Launch->AggregateLibrariesVO->Libraries)
        named.push_back(library->Key);
    EXPECT_EQ(named.size(), 8u) << "the configuration names the initial libraries";
    // The three small steps carry 5 % each; beyond them the bar moved with the bundles.
    const std::string text = LoadingText();
    ASSERT_EQ(text.rfind("LOADING ", 0), 0u) << text;
    EXPECT_GT(std::stoi(text.substr(8)), 15) << text;
    ASSERT_FALSE(app->AppStatsHex.empty());

    // The network steps in their order: the configuration, the eight initial bundles, then the
    // guest's sign-in.
    const auto received = server->Http().Received();
    const auto firstIndex = [&received](const std::string& fragment) {
        for (size_t i = 0; i < received.size(); ++i)
            if (received[i].path.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    const int config = firstIndex("/api/1.0/app/config");
    const int signIn = firstIndex("/api/1.0/auth/load-guest-user");
    ASSERT_GE(config, 0);
    for (const char* key :
         {"LibraryAudioExternalCommon", "LibraryL22UserLoginAssets", "LibraryL22ViewAppMenuAssets",
          "LibraryViewMainMenuAssets", "LibraryL22DailyTokenBonusAssets", "LibraryRewardErrorAssets",
          "LibraryL22PartialWinAssets", "LibraryPartialWinsDSAssets"}) {
        const int bundle = firstIndex(std::string("/bundles/ANDROID/") + key + "_");
        EXPECT_GT(bundle, config) << key;
        EXPECT_LT(bundle, signIn) << key;
    }
    EXPECT_TRUE(std::filesystem::exists(app->GetLocalUserDataFilePath()))
        << "the new guest is saved on the device";
    // The main scene is the first scene too: its second application object removed itself.
    int applications = 0;
    for (const auto& root : Engine::Runtime::RootObjects())
        applications += root->GetComponent<QuibboApplication>() != nullptr;
    EXPECT_EQ(applications, 1);
    EXPECT_FALSE(Engine::Log::Contains("Camera with tag Camera2DUGUI was not found."));
    EXPECT_FALSE(Engine::Log::Contains("EventSystem with tag FWEventSystem was not found."));
    std::vector<std::string> errors;
    for (const auto& line : Engine::Log::Lines())
        if (line.level == Engine::LogLevel::Error) errors.push_back(line.text);
    // A guest has no account id for the marketing service; that skipped call, made by the new
    // guest's push before its load and after it, and again by the hand-off, is the boot's one error.
    EXPECT_EQ(errors, std::vector<std::string>(3, "SKIPPED no userID - LeanplumManager.SetUserID: "));
    EXPECT_TRUE(AppContent::Instance()->DialogRequests().empty())
        << "no dialog and no fatal screen on the way";
}

}  // namespace
