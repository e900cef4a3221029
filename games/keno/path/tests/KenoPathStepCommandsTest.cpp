#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "assets/services/BaseMediator.h"
#include "assets/services/BaseMediatorClient.h"
#include "devserver/Answer.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/KenoPathSharedDataVO.h"
#include "games/keno/path/ShowKenoProgressCommand.h"
#include "games/keno/path/ShowKenoScratchCardRewardCommand.h"
#include "games/keno/path/SubmitKenoScratchCardCommand.h"
#include "games/keno/path/tests/TrackingRecorder.h"
#include "games/keno/records/LoadKenoPathSRVO.h"
#include "path/data/PathElementDataVO.h"
#include "server/data/RewardErrorDataVO.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/AppContent.h"

namespace {

using Vexlo::DevServer::Answer;
using Vexlo::Keno::KenoPathNodeVO;
using Vexlo::Keno::KenoPathSharedDataVO;
using Vexlo::Keno::OneWayBool;
using Vexlo::Keno::ShowKenoScratchCardRewardCommand;
using Vexlo::Keno::SubmitKenoScratchCardCommand;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::PathElementDataVO;

// The scripted case, the scripted failure and the recorded requests are all looked up by this
// route, so they must name the same one.
constexpr const char* PLAY_BONUS = "/api/1.0/keno/play-bonus-game";

std::shared_ptr<PathElementDataVO> Element(const std::string& json) {
    auto element = Make<PathElementDataVO>();
    element->Serialization()->DeserializeFromJSONString(json);
    return element;
}

// A scratch node under a mini-path node under a top-level node.
struct Chain {
    // Links run from child to parent: the scratch node, when a test adds one, points to mini and
    // mini points to top. Holding both nodes here keeps them alive while a command follows
    // ParentNode.
    std::shared_ptr<KenoPathNodeVO> top = Make<KenoPathNodeVO>("Path_0");
    std::shared_ptr<KenoPathNodeVO> mini = Make<KenoPathNodeVO>("MiniPath_Path_0");
    Chain() { mini->ParentNode = top; }
};

class KenoPathStepCommandsTest : public Vexlo::Testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // Comes after the base set-up, because the recorder replaces the tracking manager in the
        // application context and a later set-up step could replace it again.
        tracking.Install();
    }
    // Executes the command and pumps the network until it completes; false means the wait ended
    // first. The handler is added before Execute so that a command completing at once is still
    // seen. The flag is shared rather than a local captured by reference, so a completion arriving
    // after this method has returned still writes to live memory.
    bool Run(const std::shared_ptr<Tarsil::Command::AbstractCommand>& command) {
        auto done = std::make_shared<bool>(false);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        RunUntilNetwork([&] { return *done; });
        return *done;
    }
    Vexlo::Keno::Testing::TrackingRecorder tracking;
};

TEST_F(KenoPathStepCommandsTest, TheScratchRewardAddsThePrizesByTheirType) {
    const std::string prizes = R"("prizes":[{"prizeValue":200,"prizeType":{"name":"tokens"}},)"
                               R"({"prizeValue":5,"prizeType":{"name":"Monetary Prize"}}])";
    AppContent::Instance()->LocaleManager->SetCopy("CP_REWARD_ERROR_CASH_MESSAGE", "You won ${cv_cash}!");
    // Without a win the token prize joins the main prize: 500 + 200 = 700. With a win the monetary
    // prize joins the dollar value: 1000 + 5 = 1005, or 25000 + 5 = 25005. The auto-claimed
    // message names the 25,000 alone and has its placeholder filled, while the reward still to be
    // claimed keeps the placeholder in its message.
    const struct {
        const char* name;
        std::string json;
        uint64_t cash, tokens;
        int32_t type;
        std::string header, message, button, claim;
    } cases[] = {
        {"no winner", R"({"type":"scratchCard","isWinner":false,"prize":{"prizeValue":500},)" + prizes + "}",
         0, 700, 1, "Great Job!", "You've Scored", "CONTINUE", ""},
        {"winner to claim",
         R"({"type":"scratchCard","isWinner":true,"prize":{"prizeValue":500,"dollarValue":1000,"claimCode":"C-7"},)" +
             prizes + "}",
         1005, 0, 2, "Congratulations!", "You won ${cv_cash}!", "CLAIM", "C-7"},
        {"winner auto-claimed",
         R"({"type":"scratchCard","isWinner":true,"autoClaim":true,"prize":{"dollarValue":25000},)" + prizes +
             "}",
         25005, 0, 2, "Congratulations!", "You won $25,000!", "CONTINUE", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KenoPathNodeVO node("Path_0");
        node.NodeData = Element(c.json);
        const auto vo = ShowKenoScratchCardRewardCommand::BuildReward(node);
        EXPECT_EQ(vo->RewardType, c.type);
        // Type 2 is compared by cash and type 1 by tokens; the table's other amount is not read.
        EXPECT_EQ(c.type == 2 ? vo->CashReward : vo->TokenReward, c.type == 2 ? c.cash : c.tokens);
        EXPECT_EQ(vo->HeaderKey, c.header);
        EXPECT_EQ(vo->MessageKey, c.message);
        EXPECT_EQ(vo->ActionKeyOne, c.button);
        EXPECT_EQ(vo->ClaimCode, c.claim);
    }
}

TEST_F(KenoPathStepCommandsTest, ABonusScratchCardPlayWritesTheVerdictUpTheChain) {
    const struct {
        const char* name;
        std::string fixtureCase;
        bool maintenance, tracked;
    } cases[] = {{"clean", "", false, true}, {"maintenance", "maintenance", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder outlives each case, so without this the second case would count the first
        // one's event too.
        tracking.events.clear();
        server->SetCase(PLAY_BONUS, c.fixtureCase);
        // A new chain for each case keeps a maintenance flag set in one from showing up in the
        // next.
        Chain chain;
        auto node = Make<KenoPathNodeVO>("MiniPath_Path_0_1");
        node->ParentNode = chain.mini;
        node->NodeData = Element(R"({"type":"scratchCard","setItemId":111})");
        ASSERT_TRUE(Run(Make<SubmitKenoScratchCardCommand>(node)));
        // The verdict must reach all three levels, not just the node that was submitted.
        for (const auto* n : {node.get(), chain.mini.get(), chain.top.get()})
            EXPECT_EQ(n->HadMaintenanceError(), c.maintenance) << n->Name;
        // The latest request is the one this case made; the numeric setItemId 111 arrives as query
        // text.
        EXPECT_EQ(server->Http().ReceivedOn(PLAY_BONUS).back().Query("pathGameSetItemId"), "111");
        // The match is on the whole recorded line, so an event logged with an Option suffix would
        // not be counted.
        EXPECT_EQ(std::count(tracking.events.begin(), tracking.events.end(), "CATCHALL_SCRATCHCARDCOMPLETE"),
                  c.tracked ? 1 : 0);
    }
    // A failed call leaves the node as it was.
    server->Http().ScriptNext(PLAY_BONUS, Answer::Status(500, "down"));
    Chain chain;
    // The flag is raised before the failing call, so the final check shows that a 500 answer does
    // not clear it from the top node. The command must still complete, or Run would return false.
    chain.mini->SetHadMaintenanceError(true);
    chain.mini->NodeData = Element(R"({"type":"scratchCard","setItemId":111})");
    ASSERT_TRUE(Run(Make<SubmitKenoScratchCardCommand>(chain.mini)));
    EXPECT_TRUE(chain.top->HadMaintenanceError());
}

TEST_F(KenoPathStepCommandsTest, SharedPathDataTakesTheNodesTypeAndBannerAndAOneWayFlagLocks) {
    KenoPathSharedDataVO shared;
    shared.Type = "kept";
    // A null response must leave the type already held alone.
    shared.SetLoadPathResponse(nullptr);
    EXPECT_EQ(shared.Type, "kept");
    auto response = Make<Vexlo::Lotto::Data::LoadKenoPathSRVO>();
    response->Serialization()->DeserializeFromJSONString(
        R"({"errorCode":0,"game":{"type":"miniPath","contestBannerImagePath":"http://x/banner.png"}})");
    shared.SetLoadPathResponse(response);
    EXPECT_EQ(shared.Type, "miniPath");
    EXPECT_EQ(shared.ContestBannerImagePath, "http://x/banner.png");
    EXPECT_EQ(shared.LoadPathResponse(), response);

    OneWayBool flag(true, false);
    // Setting false leaves this flag open; setting true locks it, so the false that follows is
    // ignored and the value stays true.
    flag.SetValue(false);
    EXPECT_FALSE(flag.IsLocked());
    flag.SetValue(true);
    flag.SetValue(false);
    EXPECT_TRUE(flag.Value());
    EXPECT_TRUE(flag.IsLocked());
}

// The HUD bus of an initialised app context, which the progress command talks to.
class KenoProgressCommandTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppContent::Instance()->Init();
    }
};

TEST_F(KenoProgressCommandTest, TheProgressCommandAnswersOnlyTheHudsDoneMessage) {
    auto mediator = AppContent::Instance()->HUDMediator();
    ASSERT_TRUE(mediator);
    auto hud = Make<Vexlo::Lotto::Mediator::BaseMediatorClient>();
    int shown = 0;
    // The comma expression counts the message and then returns true as the handler's result.
    hud->AddMessageHandler("SHOW_KENO_HUD_PROGRESS_BAR", [&](const auto&) { return ++shown, true; });
    mediator->Register(hud);
    bool done = false;
    auto command = Make<Vexlo::Keno::ShowKenoProgressCommand>();
    command->OnComplete().Add([&] { done = true; });
    command->Execute();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Engine::Log::Contains("SHOWING KENO PROGRESS"));
    // A different HUD message must be refused and must not complete the command.
    EXPECT_FALSE(command->ReceiveMessage("SHOW_KENO_HUD_SUBMISSION_BAR_COMPLETE", {}));
    EXPECT_FALSE(done);
    EXPECT_TRUE(hud->SendMessage(*mediator, "KENO_HUD_PROGRESS_UPDATE_COMPLETE", {}));
    EXPECT_TRUE(done);
    // Done, it is off the bus.
    for (const auto& client : mediator->ClientList())
        EXPECT_NE(client.get(), static_cast<Vexlo::Lotto::Mediator::IMediatorClient*>(command.get()));
    // The mediator belongs to the application context, and the handler refers to a local counter,
    // so the client is taken off before the test ends.
    mediator->Unregister(hud.get());
    hud->Dispose();
}

}  // namespace
