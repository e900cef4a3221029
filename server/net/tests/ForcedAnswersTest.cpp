/*
 * Checks services that answer themselves with prepared text instead of asking the server. The
 * first test turns on an application switch, the second sets an override on each service, and both
 * then advance engine time past the 0.25 s delay before looking at the callbacks. The point
 * throughout is that a prepared answer goes through the normal judgement of error codes, including
 * side effects such as the logout dialog.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/data/GenericErrorDataVO.h"
#include "server/net/services/LoadKenoPathService.h"
#include "server/net/services/LoadLottoPathService.h"
#include "server/net/services/MockLoadKenoLeaderboardService.h"
#include "server/net/tests/GameServerFixture.h"

namespace {

using namespace Vexlo::Lotto::Net;
using Tarsil::Net::RESTResponseOverrideBehaviour;

class ForcedAnswersTest : public Vexlo::Testing::GameServerFixture {};

TEST_F(ForcedAnswersTest, EndOfKenoPathSwitchForcesACompletedPathWithoutARequest) {
    Vexlo::Lotto::AppContent::Instance()->SetIsFakeEndKenoPath(true);
    auto load = Make<LoadKenoPathService>("G-1", 0);
    bool succeeded = false;
    // The callback runs during a later Advance and captures the locals by reference, so they have
    // to stay alive until then. It records the service's own verdict, not merely that an event was
    // raised.
    load->Call([&](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
        succeeded = load->IsValidResponse();
    });
    // The two advances bracket the delay: 0.2 s is still too early, and 0.2 + 0.1 = 0.3 s is past
    // 0.25 s.
    Advance(0.2);
    EXPECT_FALSE(succeeded) << "judged 0.25 s later";
    Advance(0.1);
    EXPECT_TRUE(succeeded);
    // The fixture's server is running, so an empty request log shows that the answer came from
    // inside the client.
    EXPECT_TRUE(server->Http().Received().empty());

    auto answer = nlohmann::json::parse(LoadKenoPathService::ForcedSuccessAnswer());
    const auto& items = answer["progressBar"]["items"];
    ASSERT_EQ(items.size(), 9u);
    for (size_t i = 0; i < items.size(); ++i) {
        // Even positions are cards and odd ones mini paths, so the nine items are five cards with
        // four mini paths between them.
        EXPECT_EQ(items[i]["type"], i % 2 ? "MiniPath" : "Card");
        EXPECT_EQ(items[i]["completed"], true);
    }
    EXPECT_EQ(answer["progressBar"]["type"], "Daytime");
}

TEST_F(ForcedAnswersTest, ForcedAnswersAreJudgedLikeRealOnes) {
    struct Case {
        const char* name;
        // A factory instead of a finished service, so each one is created in its own turn of the
        // loop, right before it is called.
        std::function<std::shared_ptr<BaseLotto20Service>()> make;
        bool succeeds;
        int32_t code;
    };
    // The name of the override does not decide the outcome. Forced failure on the keno path yields
    // 312 and still raises the success event, since the service accepts that code, while the
    // leaderboard's 500 is not accepted and raises the failure event.
    const std::vector<Case> cases = {
        {"lotto path, forced success",
         [] {
             auto s = Make<LoadLottoPathService>("G-1", 3);
             s->SetOverrideBehaviour(RESTResponseOverrideBehaviour::FORCE_SUCCESS);
             return s;
         },
         true, 207},
        {"keno path, forced failure",
         [] {
             auto s = Make<LoadKenoPathService>("G-1", 2);
             s->SetOverrideBehaviour(RESTResponseOverrideBehaviour::FORCE_FAILURE);
             return s;
         },
         true, 312},
        {"leaderboard, raw answer not accepted",
         [] {
             return Make<MockLoadKenoLeaderboardService>(
                 "G-1", "", RESTResponseOverrideBehaviour::FORCE_FAILURE, R"({"errorCode":500})");
         },
         false, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = c.make();
        bool succeeded = false, failed = false;
        int32_t code = 0;
        auto read = [&] {
            // The response record is not reachable through the base type, so the service is cast
            // to whichever family it belongs to. If neither cast matched, code would stay 0, which
            // no row expects, and the test would fail.
            if (auto l = std::dynamic_pointer_cast<LoadPathService>(service)) code = l->ResponseVO->ErrorCode;
            if (auto k = std::dynamic_pointer_cast<LoadKenoLeaderboardService>(service))
                code = k->ResponseVO->ErrorCode;
        };
        service->Call(
            [&](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                succeeded = true;
                read();
            },
            [&](Engine::Object*, const Tarsil::Net::RESTServiceEventArgs&) {
                failed = true;
                read();
            });
        // The callbacks refer to locals of this loop turn, so the answer has to arrive before the
        // turn ends; 0.3 s covers the 0.25 s delay.
        Advance(0.3);
        EXPECT_EQ(succeeded, c.succeeds);
        // Together with the line above, this demands exactly one of the two events.
        EXPECT_EQ(failed, !c.succeeds);
        EXPECT_EQ(code, c.code);
    }
    // Only the forced 207 asked for the logout dialog.
    ASSERT_EQ(Vexlo::Lotto::AppContent::Instance()->DialogRequests().size(), 1u);
    EXPECT_EQ(Vexlo::Lotto::AppContent::Instance()->DialogRequests()[0].vo->HeaderKey, "Logout Required");
}

}  // namespace
