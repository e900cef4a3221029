/*
 * Runs the partial-wins cheat against the in-process game server and follows it from the loader
 * through the lobby request to its end. A test prepares the server's answer first, then starts the
 * cheat and looks at the requests received and the dialogs asked for. It covers a good answer, an
 * error answer and a server that never replies.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "devserver/ReceivedRequest.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;

class PartialWinsCheatTest : public Vexlo::Testing::GameServerFixture {
protected:
    // The context is initialised before the sign-in, and the cheat then runs for a signed-in
    // player.
    void SetUp() override {
        GameServerFixture::SetUp();
        AppContent::Instance()->Init();
        SignIn();
    }
    // Runs until the loader has gone again.
    void CheatAndWait() {
        auto app = AppContent::Instance();
        app->CheatPartialWins("partial-win-gained");
        // The loader must be up as soon as the cheat returns. Otherwise the wait below would find
        // its condition already true and end before the load had begun.
        EXPECT_TRUE(app->IsViewLottoLoaderShown());
        RunUntilNetwork([&] { return !app->IsViewLottoLoaderShown(); }, 20);
    }
};

TEST_F(PartialWinsCheatTest, TheLobbysPartialWinsFollowTheLoader) {
    server->SetCase("api/2.0/lotto/load-lobby", "partial-wins");
    // Counted beforehand and compared later, so requests made during set-up do not matter.
    const size_t dialogs = AppContent::Instance()->DialogRequests().size();
    CheatAndWait();
    const auto requests = server->Http().ReceivedOn("/api/2.0/lotto/load-lobby");
    ASSERT_EQ(requests.size(), 1u);
    // The player's GMT value travels as a query parameter of the lobby request.
    EXPECT_EQ(requests[0].Query("gmt").value_or(""), "G-1");
    EXPECT_EQ(AppContent::Instance()->DialogRequests().size(), dialogs) << "no error dialog";
    EXPECT_FALSE(AppContent::Instance()->IsViewLottoLoaderShown());
}

TEST_F(PartialWinsCheatTest, AFailedLobbyLoadShowsTheDialogWithItsTextsAsTheyAre) {
    // The route must be in place before the cheat runs. It answers with a well-formed body
    // carrying a non-zero error code, so the failure lies in the content and not in the
    // connection.
    server->Http().Route("/api/2.0/lotto/load-lobby", [](const Vexlo::DevServer::ReceivedRequest&) {
        return Answer::Json(R"({"errorCode":999,"errorDescription":"no"})");
    });
    CheatAndWait();
    const auto& dialogs = AppContent::Instance()->DialogRequests();
    ASSERT_FALSE(dialogs.empty());
    const auto& vo = dialogs.back().vo;
    // The key fields hold finished English text here and not copy keys, so they are compared
    // literally.
    EXPECT_EQ(vo->HeaderKey, "Error");
    EXPECT_EQ(vo->MessageKey, "There was an issue loading the partial wins.");
    EXPECT_TRUE(vo->ShouldShowActionBtnOne);
    EXPECT_EQ(vo->ActionKeyOne, "Okay");
    // The dialog has a single button, which closes it without needing a handler of its own.
    EXPECT_TRUE(vo->AutoCloseActionBtnOne);
    EXPECT_FALSE(vo->ShouldShowActionBtnTwo);
}

// "Switch to LOCAL" leaves the calls without a practical time-out: the class-wide value stays a float
// compared with the elapsed time, so an hour of stepped clock does not end a call to a silent server.
TEST_F(PartialWinsCheatTest, AfterTheLocalSwitchACallToASilentServerStillWaitsAfterAnHour) {
    AppContent::SetRestServiceTimeout(std::numeric_limits<float>::max());
    server->Http().Route("/api/2.0/lotto/load-lobby", [](const Vexlo::DevServer::ReceivedRequest&) {
        // The answer is prepared but held back until ReleaseStalled is called at the end.
        return Answer::Json(R"({"errorCode":0})").Stall();
    });
    auto app = AppContent::Instance();
    app->CheatPartialWins("partial-win-gained");
    // The clock is stepped only after the server has the request, so the whole hour counts against
    // a call that is already waiting.
    RunUntilNetwork([&] { return !server->Http().ReceivedOn("/api/2.0/lotto/load-lobby").empty(); });
    const size_t dialogs = app->DialogRequests().size();
    // Sixty rounds of 60 seconds make 3600 seconds of stepped time. With a limit of 10 seconds the
    // call would have ended in the first round.
    for (int minute = 0; minute < 60; ++minute)
        Advance(60, 2);
    EXPECT_TRUE(app->IsViewLottoLoaderShown()) << "still waiting";
    EXPECT_EQ(app->DialogRequests().size(), dialogs) << "no time-out failure";
    EXPECT_EQ(server->Http().ReceivedOn("/api/2.0/lotto/load-lobby").size(), 1u) << "no retry either";
    // Lets the held answer go, so no stalled call is left behind when the fixture is taken down.
    server->Http().ReleaseStalled();
}

}  // namespace
