#include <gtest/gtest.h>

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

constexpr double kBound = 90;

size_t Count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos;
         at = text.find(fragment, at + fragment.size()))
        ++n;
    return n;
}

// A signed-in e-mail player opens the local server's holiday gift pack from the run's console: the
// intro, the pack's lobby with its link and cards, a share that earns the daily reward, a card played
// to its game over and back to the pack, and the close button back to the main lobby.
class GiftPackConsoleTest : public ConsoleRunTest {
protected:
    void SetUp() override {
        StartLocalServer(server);
        server->SetCase("/api/2.0/lotto/load-lobby", "gift-pack");
        run = std::make_unique<RunProcess>(FastRunArgs({"--server", server->BaseURL()}));
    }
    void SignIn() {
        Next("state lobby\n");
        SignInLocalEmailPlayer(*run, seen, kBound);
        Next("lobby: ");
    }
    // The tokens the lobby line reports after the mark.
    long long Tokens() {
        const std::string line = Next(" tokens\n");
        std::smatch m;
        static const std::regex tokens(R"((\d+) tokens\n$)");
        return std::regex_search(line, m, tokens) ? std::stoll(m[1]) : -1;
    }
};

TEST_F(GiftPackConsoleTest, OpensTheIntroAndTheLobbySharesForTheDailyRewardPlaysACardAndCloses) {
    SignIn();
    run->Write("wait 1\ntap Holiday Gift Pack\n");
    Next("screen [UGUI VIEW] ViewGiftPackLobbyIntroController");
    Next("screen [UGUI VIEW] ViewGiftPackLobbyController");
    run->Write("wait 3\nprint\n");
    Next("ViewGiftPackLobby [UGUI VIEW] ViewGiftPackLobbyController");
    const std::string all = Next("CloseBtn");
    EXPECT_EQ(Count(all, "\"PLAY NOW\""), 3u) << all;
    EXPECT_EQ(Count(all, "Checkmark"), 2u) << all;
    EXPECT_NE(all.find("\"WELCOME BACK, LOCAL PLAYER\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"https://example.test/gp?x=1&sgpt=T0K3N\""), std::string::npos) << all;

    run->Write("tap Copy\n");
    Next("Daily Share");
    Next("You earned 1,000 TOKENS Thanks!");
    Next("OK");
    EXPECT_EQ(server->Http().ReceivedOn("/api/2.0/user/share-link").size(), 1u);
    run->Write("wait 1\ntap OK\nwait 1\ntap Copy\nwait 1\n");
    Next("tap ");
    Next("tap ");

    // The first card with Play: its game opens.
    run->Write("wait 1\ntap PLAY NOW\n");
    Next("screen [UGUI VIEW] ViewScratchCard7of15ControllerNew");
    EXPECT_EQ(server->Http().ReceivedOn("/api/2.0/user/share-link").size(), 1u)
        << "a second share claims nothing";
    const auto loads = server->Http().ReceivedOn("/api/2.0/lotto/load-tile");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].Query("gameId"), "41");

    // Scratched to its end: the gift pack's game over, whose continue leads back to the pack.
    Next("scratch card: ViewScratchCard7of15ControllerNew, 22 cells");
    std::vector<std::pair<int, int>> points;
    static const std::regex cell(R"(\n  (match|your) cell \d+ at (\d+),(\d+))");
    const std::string text = run->Output().substr(seen);
    for (std::sregex_iterator it(text.begin(), text.end(), cell), end; it != end && points.size() < 22; ++it)
        points.emplace_back(std::stoi((*it)[2]), std::stoi((*it)[3]));
    ASSERT_EQ(points.size(), 22u);
    std::string drags;
    for (const auto& [x, y] : points)
        drags += "drag " + std::to_string(x - 40) + "," + std::to_string(y) + " " + std::to_string(x) + "," +
                 std::to_string(y) + "\n";
    run->Write(drags);
    Next("screen [UGUI MODAL] ViewGiftPackGameOverController");
    const std::string modal = Next("CloseButton [button]");
    EXPECT_NE(modal.find("\"Enjoy The Holiday Rewards,\nLOCAL PLAYER\""), std::string::npos) << modal;
    EXPECT_NE(modal.find("\"CONTINUE\""), std::string::npos) << modal;
    run->Write("wait 2\ntap CONTINUE\n");
    Next("closed [UGUI MODAL] ViewGiftPackGameOverController");
    Next("screen [UGUI VIEW] ViewGiftPackLobbyController");
    EXPECT_EQ(server->Http().ReceivedOn("/api/2.0/lotto/load-tile").size(), 3u) << "the pack started again";

    // Its close button: the loader, the main lobby's show, the loader gone.
    run->Write(
        "wait 3\ntap \"QuibboApplication/FWContentRootUGUI/[CG] - UGUI "
        "VIEW/ViewGiftPackLobby/Visuals/Content/CloseBtn\"\n");
    Next("screen [UGUI LOADER] ViewLottoLoaderController");
    Next("screen [UGUI VIEW] ViewAppLobbyController");
    Next("closed [UGUI LOADER] ViewLottoLoaderController");
}

}  // namespace
