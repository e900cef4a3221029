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
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;
using Vexlo::Run::Testing::StartLocalServer;

constexpr double kBound = 90;

// A signed-in e-mail player at the run's console plays the lobby's Mega Money and Power Number
// tiles against a game server of the test's own, whose requests the test reads.
class LottoGamesConsoleTest : public ConsoleRunTest {
protected:
    void SetUp() override {
        StartLocalServer(server);
        run = std::make_unique<RunProcess>(FastRunArgs({"--server", server->BaseURL()}));
        Next("state lobby\n");
        Next("lobby: ");
        SignIn();
    }
    void SignIn() {
        SignInLocalEmailPlayer(*run, seen, kBound);
        Next("lobby: ");
    }
    std::vector<std::string> PlayTiles() const {
        std::vector<std::string> queries;
        for (const auto& r : server->Http().ReceivedOn("/api/2.0/lotto/play-tile"))
            queries.push_back(r.queryString);
        return queries;
    }
};

// The two steps of Mega Money: eight picks and continue submit the picks ascending; the reveal's
// Play shows the 4X result and its continue submits the completion once, and the tile ends.
TEST_F(LottoGamesConsoleTest, MegaMoneyPicksThenRevealsTheFourTimesMultiplier) {
    run->Write("wait 1\ntap Mega Money\n");
    const std::string pick = Next("screen [UGUI VIEW] ViewMegaMoneyMultiplierCardController");
    run->Write("wait 4\nprint\n");
    Next("on screen:");
    const std::string card = Next("\"CONTINUE\"");
    EXPECT_NE(card.find("\"STEP 1\""), std::string::npos) << card;
    EXPECT_NE(card.find("Pick 8 numbers and press Continue!"), std::string::npos) << card;
    run->Write("tap 30\ntap 4\ntap 17\ntap 2\ntap 25\ntap 9\ntap 11\ntap 13\ntap CONTINUE\n");
    Next("closed [UGUI VIEW] ViewMegaMoneyMultiplierCardController");
    auto plays = PlayTiles();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NE(plays[0].find("lottoCardPicks=2%2C4%2C9%2C11%2C13%2C17%2C25%2C30"), std::string::npos)
        << plays[0];

    // The reveal: the picks of the first step, Play once the intro is over, then the result.
    Next("screen [UGUI VIEW] ViewMegaMoneyMultiplierCardController");
    run->Write("wait 5\ntap PLAY\nwait 7\nprint\n");
    Next("on screen:");
    const std::string result = Next("\"CONTINUE\"");
    EXPECT_NE(result.find("Four Times The Fortune!"), std::string::npos) << result;
    EXPECT_NE(result.find("4X means you could Win $100,000.00!"), std::string::npos) << result;
    run->Write("tap CONTINUE\ntap CONTINUE\n");
    Next("closed [UGUI VIEW] ViewMegaMoneyMultiplierCardController");
    Next("screen [UGUI VIEW] ViewLottoCardsDSGameOverController");
    plays = PlayTiles();
    ASSERT_EQ(plays.size(), 2u) << "the completion goes once";
    EXPECT_EQ(plays[1].find("lottoCardPicks"), std::string::npos)
        << "the reveal sends no picks: " << plays[1];
    EXPECT_NE(plays[1].find("gameId=32"), std::string::npos) << plays[1];
}

// The power-number tile: one tap and submit send no main picks and exactly one secondary pick.
TEST_F(LottoGamesConsoleTest, PowerNumberSubmitsOneSecondaryPick) {
    run->Write("wait 1\ntap Power Number\n");
    Next("screen [UGUI VIEW] ViewPowerNumberPickerController");
    run->Write("wait 3\nprint\n");
    Next("on screen:");
    const std::string picker = Next("\"SUBMIT\"");
    EXPECT_NE(picker.find("PICK YOUR POWER NUMBER NOW"), std::string::npos) << picker;
    EXPECT_NE(picker.find("\"20\""), std::string::npos) << picker;
    run->Write("tap 14\nwait 1\ntap SUBMIT\n");
    Next("closed [UGUI VIEW] ViewPowerNumberPickerController");
    const auto plays = PlayTiles();
    ASSERT_EQ(plays.size(), 1u);
    const size_t at = plays[0].find("secondaryPicks=14");
    ASSERT_NE(at, std::string::npos) << plays[0];
    EXPECT_NE(plays[0].compare(at + 17, 3, "%2C"), 0) << "exactly one: " << plays[0];
    EXPECT_EQ(plays[0].find("lottoCardPicks"), std::string::npos) << "no main picks: " << plays[0];
}

}  // namespace
