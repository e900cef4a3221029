#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"
#include "engine/testing/EngineTest.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::FastRunArgs;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;
using Vexlo::Run::Testing::StartLocalServer;

constexpr double kBound = 90;
constexpr const char* CHECK = "/api/1.0/app/check-promo";
// The MoPub units of the promo section's pre-roll and post-roll in the "ads" configuration.
constexpr const char* PRE_ROLL_AD = "ad: mopub interstitial \"0a1b2c3d4e5f6a7b8c9d0\" shown\n";
constexpr const char* POST_ROLL_AD = "ad: mopub interstitial \"9f8e7d6c5b4a3f2e1d0c9\" shown\n";

// A player signed in by a first run opens the app again through a promo link: after sign-in the key
// is checked and its reward shows between the promo section's ads.
class PromoConsoleTest : public ConsoleRunTest {
protected:
    void SetUp() override { StartLocalServer(server, false); }
    void Start(std::vector<std::string> extra) {
        seen = 0;
        std::vector<std::string> args = FastRunArgs({"--server", server->BaseURL(), "--data-dir", dir.str()});
        args.insert(args.end(), extra.begin(), extra.end());
        run = std::make_unique<RunProcess>(args);
    }
    void TearDown() override {
        if (run) Quit();
        server->Stop();
    }
    // A first run signs the local e-mail player in on the data folder.
    void SignInOnce() {
        Start({});
        Next("state lobby\n");
        SignInLocalEmailPlayer(*run, seen, kBound);
        Quit();
    }
    std::string PromoKeySent() const {
        for (const auto& request : server->Http().ReceivedOn(CHECK))
            for (const auto& [k, v] : request.query)
                if (k == "promo-key") return v;
        return "(none)";
    }

    Engine::Testing::TempDir dir;
};

const std::vector<std::string> LAUNCH = {"--launch-url", "vexlo://open?promo-key=LOCAL-PROMO-1"};

TEST_F(PromoConsoleTest, APromoLinkShowsItsRewardBetweenThePromoAdsAndTheDeepLinkEndsInTheLobby) {
    SignInOnce();
    server->SetCase("/api/1.0/app/config", "ads");
    server->SetCase(CHECK, "reward");
    Start(LAUNCH);
    Next("screen [UGUI LOADER] ViewLottoLoaderController");
    Next(PRE_ROLL_AD);
    Next("ad: closed\n");
    const size_t beforeDialog = seen;
    const std::string dialog = Next("COLLECT");
    // The reward dialog of tokens shows the message (the header is the dialog's own art), and the
    // run says where the promo's two header lines went.
    EXPECT_NE(dialog.find("screen [UGUI ERROR] RewardErrorController"), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("\"Enjoy 12,500 free tokens.\""), std::string::npos) << dialog;
    EXPECT_TRUE(
        run->WaitForOutput("reward: the screen's header is its picture, so its header text "
                           "\"Welcome Back!\" / \"A gift for you\" does not show",
                           kBound, beforeDialog))
        << run->Output().substr(beforeDialog);
    EXPECT_EQ(PromoKeySent(), "LOCAL-PROMO-1");
    run->Write("wait 1\ntap COLLECT\n");
    Next(POST_ROLL_AD);
    Next("ad: closed\n");
    Next("screen [UGUI VIEW] ViewAppLobbyController");
    EXPECT_EQ(run->Output().find("FATAL ERROR"), std::string::npos);
}

TEST_F(PromoConsoleTest, AnInvalidKeyShowsNoDialogAndAFailedPlacementFetchNoAd) {
    SignInOnce();
    server->SetCase("/api/1.0/app/config", "ads");
    server->SetCase(CHECK, "invalid");
    Start(LAUNCH);
    const std::string toLobby = Next("state lobby\n");
    EXPECT_EQ(toLobby.find("COLLECT"), std::string::npos) << toLobby;
    EXPECT_EQ(PromoKeySent(), "LOCAL-PROMO-1");
    Quit();

    server->SetCase(CHECK, "reward");
    server->SetCase("/api/2.0/user/get-ad-placements", "server-error");
    Start(LAUNCH);
    const std::string beforeDialog = Next("COLLECT");
    EXPECT_EQ(beforeDialog.find("ad: "), std::string::npos) << beforeDialog;
    run->Write("wait 1\ntap COLLECT\n");
    const std::string after = Next("screen [UGUI VIEW] ViewAppLobbyController");
    EXPECT_EQ(after.find("ad: "), std::string::npos) << after;
}

}  // namespace
