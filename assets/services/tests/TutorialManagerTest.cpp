/*
 * Runs the tutorial manager against a local game server and checks a flag in three places: the
 * player's data in memory, the request the server received, and the dialog shown on failure. SetUp
 * builds the configuration, starts the app context, signs in and counts each OnSaveFlagComplete in
 * saved. SaveFlag changes memory at once but the server answers later, so tests call WaitForCalls
 * before they look at requests, the counter or dialogs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/services/TutorialManager.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/CopyConstants.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/TutorialConstants.h"
#include "server/data/UserDataVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::CopyConstants;
using Vexlo::Lotto::Data::TutorialConstants;
using Vexlo::Lotto::Manager::TutorialManager;

// A distinctive value, so that finding it in a log line or an error detail can only mean the
// player's email was written there.
constexpr char PLAYER_EMAIL[] = "player.tutorial@example.test";
constexpr char SET_FLAG_PATH[] = "/settutorialflag";

class TutorialManagerTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        auto app = AppContent::Instance();
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Config->TutorialEnabled = true;
        app->PendingLocalLoadUserData->EmailAddress = PLAYER_EMAIL;
        app->Init();
        SignIn();  // Init starts from an empty player
        tutorials = app->TutorialManager;
        ASSERT_NE(tutorials, nullptr);
        tutorials->OnSaveFlagComplete.Add([this] { ++saved; });
    }
    void TearDown() override {
        // Drops the fixture's own reference first, so that it does not keep the manager alive
        // beyond the base teardown.
        tutorials.reset();
        GameServerFixture::TearDown();
    }

    // Runs frames until n calls have reached the server and been answered.
    void WaitForCalls(size_t n) {
        // Arrival at the server is not enough, since the client may not have handled the answer
        // yet. Each call ends either in a raised event or in a dialog request, so their sum counts
        // the finished calls: one success and one failure give 1 + 1 = 2. The number n is a total
        // since SetUp, not the calls since the last wait.
        RunUntilNetwork([&] {
            return server->Http().CountOn(SET_FLAG_PATH) >= n &&
                   (saved + static_cast<int>(AppContent::Instance()->DialogRequests().size())) >=
                       static_cast<int>(n);
        });
    }

    static std::string Param(const Vexlo::DevServer::ReceivedRequest& request, const std::string& key) {
        for (const auto& [k, v] : request.query)
            if (k == key) return v;
        // A visible marker instead of an empty string keeps an absent parameter distinct from one
        // sent without a value.
        return "<missing>";
    }

    std::shared_ptr<TutorialManager> tutorials;
    int saved = 0;
};

TEST_F(TutorialManagerTest, WithTutorialsOffEveryFlagReadsPassed) {
    // The setting is changed after Init and still takes effect, so the manager must read it on
    // each query instead of keeping a copy.
    AppContent::Instance()->AppData->Config->TutorialEnabled = false;
    for (const char* flag :
         {TutorialConstants::TUTORIAL_LOTTO_CARD_COACHING, TutorialConstants::TUTORIAL_KENO_CARD_COACHING,
          TutorialConstants::TUTORIAL_SCRATCH_CARD_7_15, TutorialConstants::TUTORIAL_SCRATCH_CARD_3_6,
          TutorialManager::FLAG_CROSSWORD_FIRST_PLAY, "never seen"})
        EXPECT_TRUE(tutorials->IsFlagPassed(flag)) << flag;

    AppContent::Instance()->AppData->Config->TutorialEnabled = true;
    EXPECT_FALSE(tutorials->IsFlagPassed(TutorialConstants::TUTORIAL_LOTTO_CARD_COACHING));
    // The flag is put straight into the player's data, without SaveFlag, which shows that
    // IsFlagPassed reads that set. The match is on exact text, so the lower-case spelling below is
    // not found.
    AppContent::Instance()->UserData()->TutorialStepLookupByValue.insert("TUTORIAL_LOTTO_CARD_COACHING");
    EXPECT_TRUE(tutorials->IsFlagPassed(TutorialConstants::TUTORIAL_LOTTO_CARD_COACHING));
    EXPECT_FALSE(tutorials->IsFlagPassed("tutorial_lotto_card_coaching"));
}

TEST_F(TutorialManagerTest, SavingSetsTheFlagAtOnceAndCallsTheServerEachTime) {
    const std::string flag = TutorialConstants::TUTORIAL_KENO_CARD_COACHING;
    tutorials->SaveFlag(flag, true);
    // No frame has run since the call, so this passes only if memory is updated without waiting
    // for the server.
    EXPECT_TRUE(tutorials->IsFlagPassed(flag));
    tutorials->SaveFlag(flag, true);
    // Saving twice leaves one entry in memory but sends two requests; a repeated save is not
    // filtered out.
    EXPECT_EQ(AppContent::Instance()->UserData()->TutorialStepLookupByValue.count(flag), 1u);
    WaitForCalls(2);
    EXPECT_EQ(saved, 2);

    tutorials->SaveFlag("TutorialScratchCard3of6", false);  // never set: still sent
    WaitForCalls(3);
    EXPECT_EQ(saved, 3);

    const auto received = server->Http().ReceivedOn(SET_FLAG_PATH);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(Param(received[0], "value"), flag);
    // The status travels as a capitalised word, True or False, not as 1 and 0 or in lower case.
    EXPECT_EQ(Param(received[0], "flag"), "True");
    EXPECT_EQ(Param(received[0], "gmt"), "G-1");
    EXPECT_EQ(Param(received[2], "value"), "TutorialScratchCard3of6");
    EXPECT_EQ(Param(received[2], "flag"), "False");
    EXPECT_TRUE(AppContent::Instance()->DialogRequests().empty());
}

TEST_F(TutorialManagerTest, AServerFailureShowsTheFatalErrorAndKeepsTheFlagInMemory) {
    // The failing answer has to be chosen before SaveFlag sends its request.
    server->SetCase(SET_FLAG_PATH, "bad");
    tutorials->SaveFlag(TutorialConstants::TUTORIAL_LOTTO_CARD_COACHING, true);
    WaitForCalls(1);

    EXPECT_EQ(saved, 0);
    // The flag is not rolled back when the server fails, so the player's data still says passed
    // while no completion event was raised.
    EXPECT_TRUE(tutorials->IsFlagPassed(TutorialConstants::TUTORIAL_LOTTO_CARD_COACHING));
    const auto& requests = AppContent::Instance()->DialogRequests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& fatal = requests[0];
    EXPECT_EQ(fatal.kind, AppContent::DialogRequest::Kind::Fatal);
    const auto& locale = AppContent::Instance()->LocaleManager;
    EXPECT_EQ(fatal.vo->HeaderKey, locale->GetCopy(CopyConstants::CP_FE_HEADER));
    EXPECT_EQ(fatal.vo->MessageKey, locale->GetCopy(CopyConstants::CP_FE_UNABLE_TO_SYNC));
    // The comparison above has GetCopy on both sides, so it would also hold if the lookup merely
    // handed back the key. This line rules that out.
    EXPECT_NE(fatal.vo->MessageKey, CopyConstants::CP_FE_UNABLE_TO_SYNC) << "the copy, not the key";
    EXPECT_EQ(fatal.errorContext, "HandleSaveFlagFailure");
    EXPECT_NE(fatal.errorURL.find("settutorialflag"), std::string::npos);
    EXPECT_FALSE(fatal.errorDetail.empty());
    // The restart button only.
    EXPECT_TRUE(fatal.vo->ShouldShowActionBtnOne);
    EXPECT_FALSE(fatal.vo->ShouldShowActionBtnTwo);
}

TEST_F(TutorialManagerTest, ThePlayersEmailNeverReachesTheLog) {
    tutorials->SaveFlag(TutorialConstants::TUTORIAL_SCRATCH_CARD_7_15, true);
    // The first call must be finished before the server is switched to failing; otherwise it could
    // be answered with the failure too, and the log of a successful save would go unchecked.
    WaitForCalls(1);
    server->SetCase(SET_FLAG_PATH, "bad");
    tutorials->SaveFlag(TutorialConstants::TUTORIAL_SCRATCH_CARD_3_6, true);
    WaitForCalls(2);
    for (const auto& line : Engine::Log::Lines())
        EXPECT_EQ(line.text.find(PLAYER_EMAIL), std::string::npos) << line.text;
    // The error detail is kept in the dialog request, apart from the log, so it is searched
    // separately.
    for (const auto& request : AppContent::Instance()->DialogRequests())
        EXPECT_EQ(request.errorDetail.find(PLAYER_EMAIL), std::string::npos);
}

}  // namespace
