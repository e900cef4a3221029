#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <regex>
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

// Wall-time bounds for what the run should reach on its own soon (its clock runs fast).
constexpr double kBound = 90;

// A person at the run's console on a fresh data folder against the local game server: each step
// waits for what the run prints next, after what the last step saw. A test that needs to see the
// requests gives the run a game server of its own.
class LobbyConsoleTest : public ConsoleRunTest {
protected:
    void Start(bool ownServer = false) {
        std::vector<std::string> args = FastRunArgs();
        if (ownServer) {
            StartLocalServer(server);
            args.insert(args.end(), {"--server", server->BaseURL()});
        }
        run = std::make_unique<RunProcess>(args);
    }
    // The lobby's picture: its header line up to the line after its last tile. It prints once the
    // lobby has played in; its tiles take taps after the entrance messages, so a tap waits a moment.
    std::string Lobby() {
        Next("state lobby\n");
        Next("lobby: ");
        const size_t start = seen;
        Next("main Daily Scratch");
        return run->Output().substr(start, seen - start);
    }
    // Signs in with the local server's e-mail account from the lobby and waits for the lobby again.
    void SignInWithEmail() {
        SignInLocalEmailPlayer(*run, seen, kBound);
        Next("lobby: ");
        Next("main Daily Scratch");
        run->Write("player\n");
        Next("player gold, fully registered");
    }
};

// A new guest lands in the lobby, sees its tiles with their overlays, and a direct-link tile asks
// the guest to register instead of starting its game.
TEST_F(LobbyConsoleTest, ANewGuestSeesTheLobbyAndADirectLinkTileAsksForRegistration) {
    Start();
    const std::string lobby = Lobby();
    EXPECT_NE(lobby.find("3 sidebar tiles, 12 main tiles, 12500 tokens"), std::string::npos) << lobby;
    for (const std::string line :
         {"sidebar Daily Prize (standard, deeplink)", "sidebar Match Master (powerMatch, directLink) locked",
          "main Power Number (powerNumber, directLink) \"7\"", "main Big Spin (standard, tilePopout) locked",
          "main Keno Rush (standard, deeplink)", "main Daily Scratch"})
        EXPECT_NE(lobby.find(line), std::string::npos) << line << " in:\n" << lobby;
    EXPECT_TRUE(std::regex_search(
        lobby, std::regex("main Power Prize \\(vevazEdede, directLink\\) \"\\$1,250,000\\.00\"")))
        << "the jackpot the counter counts to, whatever it reads on the way:\n"
        << lobby;
    EXPECT_TRUE(std::regex_search(
        lobby, std::regex("main Happy Hour \\(dayParting, directLink\\) \"0[0-2]:[0-5][0-9]:[0-5][0-9]\"")))
        << "a countdown in hh:mm:ss:\n"
        << lobby;

    run->Write("wait 1\ntap Lucky Lines\n");
    Next("tap QuibboApplication/");
    const std::string modal = Next("screen [UGUI PROMPT] LottoPathRegistrationModalController");
    EXPECT_EQ(modal.find("ViewLottoCardDSController"), std::string::npos) << "no game starts for a guest";
    Next("ContinueBtnLbl \"REGISTER\"");
}

// A player who signs in with an e-mail account comes back to the lobby, plays a lotto tile from it
// (a portrait card), sees the game-over screen of the finished tile and returns to the lobby.
TEST_F(LobbyConsoleTest, AnEmailPlayerPlaysALottoTileFromTheLobbyAndComesBack) {
    Start();
    Lobby();
    SignInWithEmail();

    run->Write("wait 1\ntap Lotto Classic\n");
    Next("screen [UGUI VIEW] ViewLottoCardDSController\nViewLottoCardDSPortrait");
    Next("closed [UGUI LOADER] ViewLottoLoaderController");
    // The card's intro plays first.
    run->Write("wait 8\ntap 3\ntap 5\ntap 11\ntap 17\ntap 29\nwait 1\ntap SUBMIT\n");
    Next(
        "tap QuibboApplication/FWContentRootUGUI/[CG] - UGUI "
        "VIEW/ViewLottoCardDSPortrait/BottomBar/SubmitBtn");
    const std::string over = Next("screen [UGUI VIEW] ViewLottoCardsDSGameOverController");
    EXPECT_EQ(over.find("GenericErrorController"), std::string::npos) << "the play went through:\n" << over;
    Next("BackBtn [button]");
    run->Write("wait 1\ntap Back to Quibbo Lobby!\n");
    Next("closed [UGUI VIEW] ViewLottoCardsDSGameOverController");
    Lobby();
}

// The keno run lets only a fully registered player in: the guest's tap on the keno tile gets the
// keno registration modal and no path; once signed in with the e-mail account, the same tap shows
// the keno card of the server's main path. The player picks ten numbers and submits: the keno HUD
// counts the card's weekly entry, the card closes stamped complete, the next load finds the path
// complete and the run ends in the lobby.
TEST_F(LobbyConsoleTest, TheKenoTileLetsOnlyAFullyRegisteredPlayerIntoTheKenoRun) {
    Start(true);
    Lobby();
    run->Write("wait 1\ntap Keno Rush\n");
    Next("screen [UGUI PROMPT] KenoPathRegistrationModalController");
    Lobby();
    EXPECT_TRUE(server->Http().ReceivedOn("/api/1.0/keno/load-path").empty()) << "no run for a guest";
    run->Write(
        "wait 1\ntap \"QuibboApplication/FWContentRootUGUI/[CG] - UGUI "
        "PROMPT/KenoPathRegistrationModal/Visuals/CloseBtnContainer/CloseBtn\"\n");
    Next("closed [UGUI PROMPT] KenoPathRegistrationModalController");

    SignInWithEmail();
    run->Write("wait 1\ntap Keno Rush\n");
    Next("screen [UGUI VIEW] ViewKenoCardsController");
    Next("screen [UGUI KENO HUD] KenoProgressBarHUDController");
    run->Write("wait 5\nprint\n");
    Next("on screen:");
    const std::string card = Next("\"SUBMIT\"");
    for (const std::string text : {"\"01\"", "\"80\"", "\"QUICK PICK\"", "\"SUBMIT\""})
        EXPECT_NE(card.find(text), std::string::npos) << text << " in:\n" << card;
    // The header's markup ("<b>...</b>") is rendered away, as a player reads it.
    EXPECT_NE(card.find("HeaderLbl \"You Could Win\n2,000,000 Tokens!\""), std::string::npos) << card;
    const size_t submitted = seen;
    run->Write(
        "tap 44\ntap 07\ntap 19\ntap 80\ntap 01\ntap 63\ntap 12\ntap 30\ntap 55\ntap 09\ntap SUBMIT\n");
    // The submitted card goes; the keno HUD counts its weekly entry (print waits for the still
    // screen the submit brings).
    Next("closed [UGUI VIEW] ViewKenoCardsController");
    const std::string closing = run->Output().substr(submitted);
    // The contest's first card: its weekly-award badge asks the clock for the card before it.
    EXPECT_NE(closing.find("note: the first card's weekly-award badge takes the first card's colour"),
              std::string::npos)
        << closing;
    const size_t hudAt = closing.find("screen [UGUI HUD] LottoHUDController");
    ASSERT_NE(hudAt, std::string::npos) << "the token HUD";
    const std::string hud = closing.substr(hudAt, closing.find("\nscreen", hudAt + 1) - hudAt);
    EXPECT_NE(hud.find("KenoLogo"), std::string::npos) << hud;
    EXPECT_EQ(hud.find("AllGems"), std::string::npos) << "only the keno logo:\n" << hud;
    EXPECT_NE(closing.find("closed [UGUI HUD] LottoHUDController"), std::string::npos);

    // Between the cards, a mini path: the choices, one already played.
    Next("screen [UGUI VIEW] ViewMiniPathChoicesController");
    run->Write("wait 4\nprint\n");
    Next("on screen:");
    EXPECT_NE(run->Output().find("EntriesNumberLbl \"08\"", seen), std::string::npos)
        << run->Output().substr(seen);
    Next("CardNumberLbl");
    Next("\n");
    for (const std::string text :
         {"\"02\"", "\"Play Any Instant Win Game Above\nTo Unlock Keno Card 2!\"", "\"PLAYED\""})
        EXPECT_NE(run->Output().find(text, submitted), std::string::npos) << text;
    run->Write(
        "tap \"QuibboApplication/FWContentRootUGUI/[CG] - UGUI "
        "VIEW/ViewMiniPathChoices/Visuals/CardsContent/MiniPathCard_11/CardContainer/CardBtn\"\n");
    Next("closed [UGUI VIEW] ViewMiniPathChoicesController");
    const size_t chosen = seen;
    // Mini path 11: a bonus scratch card, scratched whole.
    Next("screen [UGUI VIEW] ViewScratchCard3of6ControllerNew");
    Next("scratch card: ViewScratchCard3of6ControllerNew, ");
    const int count = std::atoi(run->Output().c_str() + seen);
    ASSERT_GT(count, 0);
    std::vector<std::pair<int, int>> points;
    {
        const size_t from = seen;
        for (int i = 0; i < count; ++i)
            Next(" at ");
        Next("\n");
        std::regex cell(R"(\n  \w+ cell \d+ at (\d+),(\d+))");
        const std::string text = run->Output().substr(from - 1, seen - from + 1);
        for (std::sregex_iterator it(text.begin(), text.end(), cell), end; it != end; ++it)
            points.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
    }
    ASSERT_EQ(points.size(), static_cast<size_t>(count));
    std::string drags;
    for (const auto& [x, y] : points)
        drags += "drag " + std::to_string(x - 40) + "," + std::to_string(y) + " " + std::to_string(x) + "," +
                 std::to_string(y) + "\n";
    run->Write(drags);
    Next("screen [UGUI ERROR] RewardErrorController");
    // The tokens count up to what the card gave: 500 with its prizes of 200 tokens and 5 cash.
    run->Write("wait 5\nprint\n");
    Next("on screen:");
    Next("TokensAmountLbl \"500\"");
    Next("\"CONTINUE\"");
    const std::string reward = run->Output().substr(chosen);
    EXPECT_NE(reward.find("\"You've Scored\""), std::string::npos);
    run->Write("tap CONTINUE\n");
    Next("closed [UGUI VIEW] ViewScratchCard3of6ControllerNew");
    // The path is done: the time-waster's slot machine under its HUD until the drawing.
    Next("screen [UGUI KENO TIME WASTER HUD] TimeWasterHUDController");
    Next("slot machine: ");
    const auto bonus = server->Http().ReceivedOn("/api/1.0/keno/play-bonus-game");
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].Query("pathGameSetItemId"), "111");
    const auto completed = server->Http().ReceivedOn("/api/1.0/keno/complete-mini-path");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].Query("pathGameSetItemId"), "80");
    EXPECT_EQ(server->Http().ReceivedOn("/api/1.0/slots/get-machine").size(), 1u);
    run->Write("wait 4\ntap PLAY NOW\nwait 3\ntap SUBMIT SCORE\nwait 1\ntap Yes\nwait 2\ntap OK\n");
    // Ready to close, the machine gives way to the drawing's countdown.
    Next("screen [UGUI VIEW] ViewPreLiveDrawingController");
    const std::string back = run->Output().substr(chosen);
    const auto plays = server->Http().ReceivedOn("/api/1.0/keno/play-card");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NE(plays[0].queryString.find("kenoCardPicks=1%2C7%2C9%2C12%2C19%2C30%2C44%2C55%2C63%2C80"),
              std::string::npos)
        << plays[0].queryString;
    EXPECT_NE(plays[0].queryString.find("pathGameSetItemId=70"), std::string::npos);
    const auto loads = server->Http().ReceivedOn("/api/1.0/keno/load-path");
    ASSERT_EQ(loads.size(), 5u) << "the card, the mini path, its two, then the path complete";
    EXPECT_NE(loads[0].queryString.find("gmt=G-LOCAL-"), std::string::npos) << loads[0].queryString;
    EXPECT_EQ(loads[2].Query("pathGameScheduleId"), "11");
    EXPECT_EQ(loads[3].Query("pathGameScheduleId"), "11");
    EXPECT_EQ(loads[4].Query("pathGameScheduleId"), std::nullopt);
    EXPECT_EQ(back.find("KenoPathRegistrationModalController"), std::string::npos);
}

}  // namespace
