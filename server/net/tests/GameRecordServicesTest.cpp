/*
 * Calls game record services against the local server and checks how their answers are judged.
 * Each test prepares the server's answer for a path, makes a service, and lets the fixture's
 * CallAndWait run frames until an event is raised. The tests cover three ways of judging: by
 * accepted error codes, by the presence of a payload, and by whether the text could be read at
 * all.
 */
#include <gtest/gtest.h>

#include <string>

#include "devserver/Answer.h"
#include "server/net/services/CheckVevazEdedeLottoResultsService.h"
#include "server/net/services/ClearPartialWinsService.h"
#include "server/net/services/LoadKenoLeaderboardService.h"
#include "server/net/services/PlayTileService.h"
#include "server/net/tests/GameServerFixture.h"

namespace {

using Vexlo::DevServer::Answer;
using namespace Vexlo::Lotto::Net;

class GameRecordServicesTest : public Vexlo::Testing::GameServerFixture {};

TEST_F(GameRecordServicesTest, ClearingPartialWinsCallsItsPathWithThePlayerAndJudgesTheEnvelope) {
    struct Case {
        const char* fixtureCase;
        bool succeeded;
    };
    const Case cases[] = {{"", true}, {"server-error", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixtureCase);
        // The log is emptied for each row; otherwise the second row would also count the first
        // row's request and the check for exactly one would fail.
        server->Http().ClearReceived();
        server->SetCase("/api/2.0/lotto/close-partial-wins", c.fixtureCase);
        auto service = Make<ClearPartialWinsService>("G-1");
        // Code 207 is accepted next to 0, so an answer carrying it counts as a successful call.
        EXPECT_EQ(service->ValidErrorCodes(), (std::set<int32_t>{0, 207}));
        auto outcome = CallAndWait(service);
        EXPECT_EQ(outcome.succeeded, c.succeeded);
        EXPECT_EQ(outcome.failed, !c.succeeded);
        EXPECT_EQ(service->IsValidResponse(), c.succeeded);
        const auto received = server->Http().ReceivedOn("/api/2.0/lotto/close-partial-wins");
        // Must hold before received[0] is read below.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, "GET");
        // Vectors compare in order, so this fixes the sequence of the query keys as well as the
        // set; adding or moving a parameter in the service breaks it.
        EXPECT_EQ(received[0].QueryKeys(), (std::vector<std::string>{"cb", "gmt", "emh", "requestId"}));
        EXPECT_EQ(received[0].Query("gmt"), "G-1");
        // The service was given only "G-1"; "E-1" is the e-mail hash that the fixture's sign-in
        // stored on the user.
        EXPECT_EQ(received[0].Query("emh"), "E-1");
    }
}

// The lotto results and the keno leaderboard take no envelope; an error code without their payload
// still has to reach the caller as a failed call.
TEST_F(GameRecordServicesTest, AnswersWithoutAnEnvelopeFailOnAnErrorCodeWithoutTheirPayload) {
    const Tarsil::System::DateTime day(2020, 6, 15, 17, 0, 0, Tarsil::System::DateTimeKind::Utc);
    struct Case {
        const char* body;
        bool succeeded;
    };
    // The payload outweighs the code. With named data even code 5 succeeds, without data code 5
    // fails, and code 0 with an entry that has no name fails too.
    const Case results[] = {
        {R"({"errorCode": 0, "data": [{"name": "daytime"}]})", true},
        {R"({"errorCode": 5, "data": [{"name": "daytime"}]})", true},
        {R"({"errorCode": 5, "errorDescription": "Results are not ready."})", false},
        {R"({"errorCode": 0, "data": [{"cards": []}]})", false},
    };
    for (const auto& c : results) {
        SCOPED_TRACE(c.body);
        // The answer is queued before the call that is to receive it, one for each row.
        server->Http().ScriptNext("/api/1.1/lotto/show-power-prize-lotto-results", Answer::Json(c.body));
        auto service = Make<CheckVevazEdedeLottoResultsService>("G-1", day);
        EXPECT_EQ(CallAndWait(service).succeeded, c.succeeded);
    }
    // The single entry is the number 7 where an object is needed, so the read breaks down. The
    // service must still offer a record, now with code -1, so that callers can look at the code
    // without a null check.
    auto failed = Make<CheckVevazEdedeLottoResultsService>("G-1", day);
    server->Http().ScriptNext("/api/1.1/lotto/show-power-prize-lotto-results",
                              Answer::Json(R"({"errorCode": 0, "data": [7]})"));
    CallAndWait(failed);
    ASSERT_NE(failed->VevazEdedeCardsDataVO, nullptr);
    EXPECT_EQ(failed->VevazEdedeCardsDataVO->ErrorCode, -1);

    // An empty list still counts as a payload, so a day without players succeeds, even next to
    // code 5. Only an error code with no list at all fails, apart from maintenance.
    const Case boards[] = {
        {R"({"dailyLeaderboard": []})", true},
        {R"({"errorCode": 5, "dailyLeaderboard": []})", true},
        {R"({"errorCode": 5, "errorDescription": "No board today."})", false},
        // Maintenance is an accepted answer, which the caller tells apart by its flag.
        {R"({"errorCode": 104})", true},
    };
    for (const auto& c : boards) {
        SCOPED_TRACE(c.body);
        server->Http().ScriptNext("/api/1.0/keno/get-daily-leaderboad", Answer::Json(c.body));
        auto service = Make<LoadKenoLeaderboardService>("G-1", "a@b.c");
        EXPECT_EQ(CallAndWait(service).succeeded, c.succeeded);
    }
}

// A value that does not convert fails the whole read; the 2.0 base reports it as code -1 and the
// record still hands its caller a contest, a token bonus and a list.
TEST_F(GameRecordServicesTest, APlayAnswerThatDoesNotReadIsAFailedCallWithCodeMinusOne) {
    auto path = Make<Vexlo::Lotto::Data::PathDataVO>(12, "Tile", "logo.png", "landscape", false);
    // The count of completion tokens is unsigned, so -5 does not convert, and the read fails
    // although errorCode is 0 and the status is valid.
    server->Http().ScriptNext(
        "/api/2.0/lotto/play-tile",
        Answer::Json(R"({"errorCode": 0, "status": "played", "completionTokens": -5})"));
    auto service = Make<PlayTileService>(path, 4, "d");
    EXPECT_TRUE(CallAndWait(service).failed);
    ASSERT_NE(service->Response, nullptr);
    EXPECT_EQ(service->Response->ErrorCode, -1);
    // The description has to name the offending field, which lets a log reader find the bad value.
    EXPECT_NE(service->Response->ErrorDescription.find("completionTokens"), std::string::npos);

    server->Http().ScriptNext(
        "/api/2.0/lotto/play-tile",
        Answer::Json(R"({"errorCode": 0, "status": "tileFinished", "completionTokens": 500,
                                               "doubleTokens": true})"));
    // A new service takes the second answer, while the path object is shared by both. The status
    // text "tileFinished" maps to TileComplete.
    auto played = Make<PlayTileService>(path, 4, "d");
    EXPECT_TRUE(CallAndWait(played).succeeded);
    EXPECT_EQ(played->Response->Status,
              Vexlo::Lotto::Data::PlayTileServiceResponseVO::PathStatus::TileComplete);
    // The count is kept as sent: with doubleTokens true it stays 500 and is not turned into 1000.
    EXPECT_EQ(played->Response->CompletionTokens, 500u);
    // The answer mentions no contest, yet the record supplies one that is not entered, so callers
    // may use it directly.
    ASSERT_NE(played->Response->Contest, nullptr);
    EXPECT_FALSE(played->Response->Contest->IsEntered);
}

}  // namespace
