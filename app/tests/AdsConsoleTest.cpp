#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::FastRunArgs;
using Vexlo::Run::Testing::QuitRun;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;
using Vexlo::Run::Testing::StartLocalServer;

constexpr double kBound = 90;
// The MoPub ad unit of the lotto tile's post-roll in the "ads" configuration.
constexpr const char* POST_ROLL_AD = "ad: mopub interstitial \"a1b2c3d4e5f6a7b8c9d0e\" shown\n";

size_t Count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

// A run whose configuration places ads (the "ads" case of the configuration call): after sign-in
// MoPub and AppNexus are registered over the platform's stand-ins, which --ads scripts; the
// lotto tile's post-roll waterfall runs MoPub, AppNexus and the unregistered Vungle in turn.
class AdsConsoleTest : public ConsoleRunTest {
protected:
    // With its own game server the test sees the requests; its clock starts 5 minutes into a keno
    // contest, so that the run meets no closing or drawing.
    void Start(std::vector<std::string> extra, bool ownServer = false) {
        std::vector<std::string> args = FastRunArgs();
        if (ownServer) {
            StartLocalServer(server);
            server->SetCase("/api/1.0/app/config", "ads");
            args.insert(args.end(), {"--server", server->BaseURL()});
        } else {
            args.insert(args.end(), {"--case", "api/1.0/app/config=ads"});
        }
        args.insert(args.end(), extra.begin(), extra.end());
        run = std::make_unique<RunProcess>(args);
    }
    void Lobby() {
        Next("state lobby\n");
        Next("lobby: ");
        Next("main Daily Scratch");
    }
    // Signs in with the local e-mail account and plays the lotto card up to its game-over screen.
    void PlayLottoCard() {
        Lobby();
        SignInLocalEmailPlayer(*run, seen, kBound);
        Next("lobby: ");
        Next("main Daily Scratch");
        run->Write("wait 1\ntap Lotto Classic\n");
        Next("screen [UGUI VIEW] ViewLottoCardDSController");
        Next("closed [UGUI LOADER] ViewLottoLoaderController");
        run->Write("wait 8\ntap 3\ntap 5\ntap 11\ntap 17\ntap 29\nwait 1\ntap SUBMIT\n");
        Next("screen [UGUI VIEW] ViewLottoCardsDSGameOverController");
        Next("BackBtn [button]");
        run->Write("wait 1\ntap Back to Quibbo Lobby!\n");
        Next("closed [UGUI VIEW] ViewLottoCardsDSGameOverController");
    }
};

TEST_F(AdsConsoleTest, AFreshGuestsBootRegistersBothNetworksAndAsksForTheSweepstakesStatus) {
    Start({"--verbose"}, true);
    Lobby();
    const std::string& out = run->Output();
    EXPECT_EQ(Count(out, "[MoPubAdNetwork] InitializeRewarded: isRewardedRequired='True'"), 1u) << out;
    EXPECT_EQ(Count(out, "[MoPubAdNetwork] Initialize Android: Interstitial Ids:'"), 1u);
    EXPECT_EQ(Count(out, "[AppNexusAdNetwork] Initialize\n"), 1u);
    EXPECT_EQ(Count(out, "AddPlacement: placementName='"), 2u);
    EXPECT_EQ(
        Count(out, "AddPlacement: placementName='interstitial_post', placementId='an-interstitial-post'"),
        1u);
    EXPECT_EQ(Count(out, "AddPlacement: placementName='AppNexusTestUnit', placementId='1000001'"), 1u);
    for (const char* start : {"The ad network start", "The video network start"})
        EXPECT_EQ(out.find(start), std::string::npos) << start;
    const auto sweeps = server->Http().ReceivedOn("/check-sweeps");
    ASSERT_EQ(sweeps.size(), 1u);
    EXPECT_EQ(sweeps[0].method, "POST");
    const std::string ending = "e_cookie=peAYWlkfjIyOTgxNQ%3D%3D";
    ASSERT_GE(sweeps[0].body.size(), ending.size());
    EXPECT_EQ(sweeps[0].body.substr(sweeps[0].body.size() - ending.size()), ending) << sweeps[0].body;
}

TEST_F(AdsConsoleTest, AfterTheLottoCardTheMoPubAdShowsAndClosesBeforeTheLobby) {
    Start({});
    PlayLottoCard();
    Next(POST_ROLL_AD);
    const std::string between = Next("ad: closed\n");
    EXPECT_EQ(between.find("ViewAppLobbyController"), std::string::npos) << between;
    Next("screen [UGUI VIEW] ViewAppLobbyController");
    Lobby();
    EXPECT_EQ(Count(run->Output(), "ad: "), 2u) << run->Output();
    // Vungle is the one network of the placement that nothing registers.
    EXPECT_EQ(Count(run->Output(), "[error] No network found with key: 'Vungle'"), 1u);
    EXPECT_EQ(run->Output().find("No network found with key: 'mopub'"), std::string::npos);
    EXPECT_EQ(run->Output().find("FATAL ERROR"), std::string::npos);
}

TEST_F(AdsConsoleTest, FailingOrSilentNetworksShowNoAdAndTheGameStillEnds) {
    for (const std::string ads : {"failure", "silence"}) {
        SCOPED_TRACE(ads);
        seen = 0;
        Start({"--ads", ads});
        PlayLottoCard();
        const std::string exit = Next("screen [UGUI VIEW] ViewAppLobbyController");
        EXPECT_EQ(exit.find("ad: "), std::string::npos) << exit;
        Lobby();
        EXPECT_EQ(run->Output().find("FATAL ERROR"), std::string::npos);
        QuitRun(*run, kBound);
        run.reset();
    }
}

// The rewarded post-roll of the "rewarded" lotto tile offers its video; the player declines, and the
// server hears "watched" "False" for the offer's key before the path goes on to the lobby. Without
// ads nothing is offered or sent.
TEST_F(AdsConsoleTest, ADeclinedRewardedPostRollOfferIsReportedAsNotWatched) {
    for (const std::string ads : {"success", "failure"}) {
        SCOPED_TRACE(ads);
        seen = 0;
        Start({"--ads", ads}, true);
        server->SetCase("/api/2.0/lotto/load-tile", "rewarded");
        PlayLottoCard();
        if (ads == "success") {
            Next("screen [UGUI ERROR] ViewRewardedVideoPromptController");
            run->Write("wait 2\ntap NO THANKS\n");
        }
        const std::string exit = Next("screen [UGUI VIEW] ViewAppLobbyController");
        const auto reports = server->Http().ReceivedOn("/api/2.0/user/submit-rewarded-ad");
        if (ads == "success") {
            EXPECT_EQ(exit.find("ViewRewardedVideoResultController"), std::string::npos) << exit;
            ASSERT_EQ(reports.size(), 1u);
            // The key the offer named: the ad's, with the server's nonce of that offer.
            EXPECT_EQ(reports[0].Query("adKey").value_or("").rfind("LOCAL-AD-1.", 0), 0u);
            EXPECT_EQ(reports[0].Query("watched"), "False");
        } else {
            EXPECT_EQ(exit.find("ViewRewardedVideoPromptController"), std::string::npos) << exit;
            EXPECT_TRUE(reports.empty());
        }
        QuitRun(*run, kBound);
        run.reset();
        server->Stop();
    }
}

// Accepted, the offer plays the MoPub stand-in's rewarded video; the server hears "watched" "True"
// and the result screen shows the tokens its answer awarded (750, not the 500 offered); closing it
// brings the lobby. When the report fails, no result screen shows.
TEST_F(AdsConsoleTest, AnAcceptedRewardedPostRollPlaysTheVideoAndShowsTheAwardedTokens) {
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "server error" : "answered");
        seen = 0;
        Start({"--ads", "success"}, true);
        server->SetCase("/api/2.0/lotto/load-tile", "rewarded");
        if (failing) server->SetCase("/api/2.0/user/submit-rewarded-ad", "server-error");
        PlayLottoCard();
        Next("screen [UGUI ERROR] ViewRewardedVideoPromptController");
        run->Write("wait 2\ntap WATCH VIDEO\n");
        if (!failing) {
            Next("screen [UGUI ERROR] ViewRewardedVideoResultController");
            Next("750");
            run->Write("wait 2\nprint\n");
            Next("on screen:");
            run->Write("tap CONTINUE\n");
        }
        const std::string exit = Next("screen [UGUI VIEW] ViewAppLobbyController");
        const auto reports = server->Http().ReceivedOn("/api/2.0/user/submit-rewarded-ad");
        ASSERT_EQ(reports.size(), 1u);
        // The key the offer named: the ad's, with the server's nonce of that offer.
        EXPECT_EQ(reports[0].Query("adKey").value_or("").rfind("LOCAL-AD-1.", 0), 0u);
        EXPECT_EQ(reports[0].Query("watched"), "True");
        if (failing) {
            EXPECT_EQ(exit.find("ViewRewardedVideoResultController"), std::string::npos) << exit;
        }
        QuitRun(*run, kBound);
        run.reset();
        server->Stop();
    }
}

}  // namespace
