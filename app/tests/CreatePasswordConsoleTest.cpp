#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"
#include "devserver/KenoSchedule.h"
#include "framework/core/Settings.h"

namespace {

using Vexlo::Run::Testing::RunProcess;

constexpr double kBound = 90;
constexpr char MODAL[] = "QuibboApplication/FWContentRootUGUI/[CG] - UGUI MODAL/ViewCreatePassword/Visuals/";
constexpr char SET_PASSWORD[] = "/api/2.0/auth/set-password";
constexpr char LOAD_EMAIL_USER[] = "/api/1.0/auth/load-email-user";
constexpr char PLAY_TILE[] = "/api/2.0/lotto/play-tile";

// A signed-in e-mail player whose game record says the account has no password submits a lotto card
// at the run's console: the create-password modal comes first, and the play goes out whatever the
// player does there. The game server is the test's own, so its requests can be read in order.
class CreatePasswordConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Tarsil::Core::Settings::LoadFile(VEXLO_DEVSERVER_DIR "/local.settings.json", &error))
            << error;
        server = std::make_unique<Vexlo::DevServer::GameServer>();
        // Five minutes into a keno contest, so that no closing or drawing comes in between.
        const int64_t now = SystemMilliseconds();
        const int64_t shift = 5 * 60 * 1000 - now % Vexlo::DevServer::KenoSchedule::CONTEST_MILLISECONDS;
        server->SetClock([shift] { return SystemMilliseconds() + shift; });
        server->SetCase("/api/2.0/lotto/load-tile", "no-password");
        ASSERT_TRUE(server->Start(0));
        run = std::make_unique<RunProcess>(std::vector<std::string>{
            "--until", "never", "--clock", "fast", "--time-limit", "600", "--server", server->BaseURL()});
        Next("state lobby\n");
        Next("lobby: ");
        run->Write("account\n");
        Next("screen [UGUI USER LOGIN] GenericErrorController");
        run->Write("wait 1\ntap Sign In\n");
        Next("screen [UGUI USER LOGIN] EmailEntryPromptController");
        run->Write(
            "wait 1\ntype \"Enter Vexlo Email Address\" local.player@example.com\ntype Password hunter22\n"
            "tap SIGN IN\n");
        Next("state lobby\n");
        Next("lobby: ");
        signedIn = server->Http().Received().size();
    }
    static int64_t SystemMilliseconds() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    void TearDown() override {
        if (!run) return;
        run->Write("quit\n");
        EXPECT_EQ(run->WaitForExit(kBound), 0) << run->Output();
    }
    std::string Next(const std::string& fragment) {
        const size_t from = seen;
        EXPECT_TRUE(run->WaitForOutput(fragment, kBound, from))
            << "\"" << fragment << "\" never came after:\n"
            << run->Output().substr(from);
        const size_t at = run->Output().find(fragment, from);
        if (at == std::string::npos) return {};
        seen = at + fragment.size();
        return run->Output().substr(from, seen - from);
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

    std::unique_ptr<Vexlo::DevServer::GameServer> server;
    std::unique_ptr<RunProcess> run;
    size_t seen = 0;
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
