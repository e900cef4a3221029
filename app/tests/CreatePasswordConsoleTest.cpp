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
constexpr char MODAL[] = "QuibboApplication/FWContentRootUGUI/[CG] - UGUI MODAL/ViewCreatePassword/Visuals/";
constexpr char SET_PASSWORD[] = "/api/2.0/auth/set-password";
constexpr char LOAD_EMAIL_USER[] = "/api/1.0/auth/load-email-user";
constexpr char PLAY_TILE[] = "/api/2.0/lotto/play-tile";

// A signed-in e-mail player whose game record says the account has no password submits a lotto card
// at the run's console: the create-password modal comes first, and the play goes out whatever the
// player does there. The game server is the test's own, so its requests can be read in order.
class CreatePasswordConsoleTest : public ConsoleRunTest {
protected:
    void SetUp() override {
        StartLocalServer(server);
        server->SetCase("/api/2.0/lotto/load-tile", "no-password");
        run = std::make_unique<RunProcess>(FastRunArgs({"--server", server->BaseURL()}));
        Next("state lobby\n");
        Next("lobby: ");
        SignInLocalEmailPlayer(*run, seen, kBound);
        Next("lobby: ");
        signedIn = server->Http().Received().size();
    }
    // Opens the card, picks five numbers and submits: the modal asks for a password first.
    std::string SubmitCard() {
        run->Write("wait 1\ntap Lotto Classic\n");
        Next("screen [UGUI VIEW] ViewLottoCardDSController");
        Next("closed [UGUI LOADER] ViewLottoLoaderController");
        run->Write("wait 8\ntap 3\ntap 5\ntap 11\ntap 17\ntap 29\nwait 1\ntap SUBMIT\n");
        Next("screen [UGUI MODAL] ViewCreatePasswordController");
        run->Write("wait 2\nprint\n");
        Next("on screen:");
        return Next("\"No Thanks, Forfeit My Numbers\"");
    }
    // The paths of the requests that came after sign-in, of the three that matter here.
    std::vector<std::string> CallsAfterSignIn() const {
        std::vector<std::string> paths;
        const auto all = server->Http().Received();
        for (size_t i = signedIn; i < all.size(); ++i)
            if (all[i].path == SET_PASSWORD || all[i].path == LOAD_EMAIL_USER || all[i].path == PLAY_TILE)
                paths.push_back(all[i].path);
        return paths;
    }
    // The play's answer brings the card's game-over screen.
    void WaitForPlay() {
        Next("screen [UGUI VIEW] ViewLottoCardsDSGameOverController");
        EXPECT_EQ(server->Http().CountOn(PLAY_TILE), 1u);
    }

    size_t signedIn = 0;
};

TEST_F(CreatePasswordConsoleTest, ANewPasswordIsSetAndThePlayerReloadedBeforeThePlayGoesOut) {
    const std::string modal = SubmitCard();
    const size_t at = modal.find("[UGUI MODAL] ViewCreatePasswordController");
    ASSERT_NE(at, std::string::npos) << modal;
    EXPECT_NE(modal.find("\"WARNING:\"", at), std::string::npos) << modal.substr(at);
    run->Write(std::string("type \"") + MODAL + "PasswordField\" abc123\ntype \"" + MODAL +
               "PasswordConfirmField\" abc123\ntap \"" + MODAL + "SubmitBtn\"\n");
    Next("closed [UGUI MODAL] ViewCreatePasswordController");
    WaitForPlay();
    EXPECT_EQ(CallsAfterSignIn(), (std::vector<std::string>{SET_PASSWORD, LOAD_EMAIL_USER, PLAY_TILE}));
    const auto sets = server->Http().ReceivedOn(SET_PASSWORD);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NE(sets[0].queryString.find("password=abc123"), std::string::npos) << sets[0].queryString;
    EXPECT_NE(sets[0].queryString.find("confirmPassword=abc123"), std::string::npos) << sets[0].queryString;
    // Nothing the run prints shows the password.
    const std::string& out = run->Output();
    EXPECT_EQ(out.find("abc123"), std::string::npos) << out;
}

TEST_F(CreatePasswordConsoleTest, TheForfeitButtonStillSendsThePlayAndNoPassword) {
    SubmitCard();
    run->Write("tap No Thanks, Forfeit My Numbers\n");
    Next("closed [UGUI MODAL] ViewCreatePasswordController");
    WaitForPlay();
    EXPECT_EQ(CallsAfterSignIn(), (std::vector<std::string>{PLAY_TILE}));
}

TEST_F(CreatePasswordConsoleTest, AFailedSetPasswordClosesTheModalAndThePlayGoesOut) {
    server->SetCase(SET_PASSWORD, "server-error");
    SubmitCard();
    run->Write(std::string("type \"") + MODAL + "PasswordField\" abc123\ntype \"" + MODAL +
               "PasswordConfirmField\" abc123\ntap \"" + MODAL + "SubmitBtn\"\n");
    Next("closed [UGUI MODAL] ViewCreatePasswordController");
    WaitForPlay();
    EXPECT_EQ(CallsAfterSignIn(), (std::vector<std::string>{SET_PASSWORD, PLAY_TILE}));
}

}  // namespace
