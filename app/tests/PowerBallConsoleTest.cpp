#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::FastRunArgs;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;
using Vexlo::Run::Testing::StartLocalServer;

constexpr double kBound = 90;
constexpr char LAUNCH[] =
    "QuibboApplication/FWContentRootUGUI/[CG] - UGUI VIEW/ViewPowerBall/Visuals/LaunchBtn";

// The signed-in e-mail player taps the local server's power-ball tile from the run's console: the
// board prints its eleven cups and the power number on the ball, the launch button (tapped by its
// object path) flies the ball into the cup of the award, the play goes out once the cup's label has
// risen, and the finished tile brings the lobby back.
class PowerBallConsoleTest : public ConsoleRunTest {
protected:
    void Start(const std::string& loadTileCase = "") {
        StartLocalServer(server);
        server->SetCase("/api/2.0/lotto/load-lobby", "power-ball");
        if (!loadTileCase.empty()) server->SetCase("/api/2.0/lotto/load-tile", loadTileCase);
        run = std::make_unique<RunProcess>(FastRunArgs({"--server", server->BaseURL()}));
    }
    void SignInAndOpenTheBoard() {
        Next("state lobby\n");
        SignInLocalEmailPlayer(*run, seen, kBound);
        Next("lobby: ");
        run->Write("wait 1\ntap Power Ball\n");
        Next("sound PowerBallMusic.wav");
        Next("screen [UGUI VIEW] ViewPowerBallController");
    }
    size_t PlayTiles() const { return server->Http().CountOn("/api/2.0/lotto/play-tile"); }
};

TEST_F(PowerBallConsoleTest, TheLaunchFliesTheBallIntoTheAwardsCupAndThePlayGoesOutOnceAfterTheLabelRose) {
    Start();
    SignInAndOpenTheBoard();
    const std::string board = Next("BallParticleCamera");
    const char* cups[] = {"$500",  "1,000", "1,000",  "$100",   "2,000", "$10,000",
                          "2,000", "$100",  "20,000", "20,000", "$500"};
    size_t at = 0;
    for (const char* cup : cups) {
        at = board.find(std::string("PrizeValueText \"") + cup + "\"", at);
        ASSERT_NE(at, std::string::npos) << cup << " in order in:\n" << board;
        ++at;
    }
    EXPECT_NE(board.find("BallNumber \"7\""), std::string::npos);
    EXPECT_NE(board.find("LaunchBtn [button]"), std::string::npos);
    Next("closed [UGUI LOADER] ViewLottoLoaderController");
    run->Write("wait 2\ntap \"" + std::string(LAUNCH) + "\"\n");
    Next("sound ZMSPRING1.wav");
    EXPECT_EQ(PlayTiles(), 0u);
    Next("sound ZMBUMPERBONUS1.wav");
    EXPECT_EQ(PlayTiles(), 0u) << "the play waits for the cup's label";
    Next("closed [UGUI VIEW] ViewPowerBallController");
    EXPECT_EQ(PlayTiles(), 1u);
    // The instant-win game over of the finished tile offers only the way home.
    Next("screen [UGUI MODAL] ViewInstantWinGameOverController");
    run->Write("wait 3\ntap BACK HOME\n");
    Next("screen [UGUI VIEW] ViewAppLobbyController");
    Next("lobby: ");
    EXPECT_EQ(PlayTiles(), 1u);
    EXPECT_EQ(run->Output().find("No Progresss found for name: 'Power Ball'"), std::string::npos)
        << "the local server's power-ball tile carries its unlock progress, as its lobby's other tiles do";
}

TEST_F(PowerBallConsoleTest, AnAnswerWithoutPrizesStillLandsInACupReadingZero) {
    Start("power-ball-no-prizes");
    SignInAndOpenTheBoard();
    const std::string board = Next("BallParticleCamera");
    size_t zeros = 0;
    for (size_t at = board.find("PrizeValueText \"0\""); at != std::string::npos;
         at = board.find("PrizeValueText \"0\"", at + 1))
        ++zeros;
    EXPECT_EQ(zeros, 2u) << board;
    Next("closed [UGUI LOADER] ViewLottoLoaderController");
    run->Write("wait 2\ntap \"" + std::string(LAUNCH) + "\"\n");
    Next("sound ZMBUMPERBONUS1.wav");
    Next("closed [UGUI VIEW] ViewPowerBallController");
    EXPECT_EQ(PlayTiles(), 1u);
}

}  // namespace
