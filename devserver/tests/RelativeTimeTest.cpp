/*
 * Checks that relative time marks in a scripted answer reach the client as epoch milliseconds,
 * counted from the server's set clock plus its clock-ahead option. The first lobby request uses up
 * the scripted answer, so the second gets the server's own lobby, whose timed tiles are compared
 * with the same fixed clock.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

#include <nlohmann/json.hpp>

#include "devserver/Answer.h"
#include "devserver/GameServer.h"

using Vexlo::DevServer::Answer;
using Vexlo::DevServer::GameServer;

namespace {

constexpr int64_t NOW = 1767225600000;  // 2026-01-01 00:00 UTC

nlohmann::json LoadLobby(GameServer& server) {
    httplib::Client client("127.0.0.1", server.Http().Port());
    auto got = client.Get("/api/2.0/lotto/load-lobby?gmt=G-1");
    // A failed request gives a null document, on which value() throws, so the test cannot pass on
    // defaults.
    if (!got || got->status != 200) return {};
    return nlohmann::json::parse(got->body, nullptr, false);
}

}  // namespace

TEST(RelativeTimeTest, TimesOfAnAnswerFollowTheServersClock) {
    GameServer server;
    server.SetClock([] { return NOW; });
    server.SetOptions({.clockAheadSeconds = 10});
    ASSERT_TRUE(server.Start());
    server.Http().ScriptNext(
        "/api/2.0/lotto/load-lobby",
        Answer::Json(
            R"({"errorCode":0,"a":"{now+3600s}","b":"{now-60s}","c":"{now+0s}","d":"{now}","e":"x"})"));
    const auto doc = LoadLobby(server);
    // With the clock 10 s ahead, now+3600s is 1767225600000 + 10000 + 3600000 = 1767229210000, a
    // number and not text.
    EXPECT_EQ(doc.value("a", int64_t{0}), NOW + 10000 + 3600000);
    EXPECT_EQ(doc.value("b", int64_t{0}), NOW + 10000 - 60000);
    EXPECT_EQ(doc.value("c", int64_t{0}), NOW + 10000);
    // Anything else stays text.
    EXPECT_EQ(doc.value("d", std::string()), "{now}");
    EXPECT_EQ(doc.value("e", std::string()), "x");

    // The lobby's own timed tiles: one running now, one later today.
    const auto lobby = LoadLobby(server);
    int running = 0, upcoming = 0;
    for (const auto& tile : lobby["mainTiles"])
        if (tile["type"] == "dayParting") {
            const int64_t start = tile["startTime"], end = tile["endTime"];
            // A tile that has already ended counts as neither.
            running += start < NOW && NOW < end;
            upcoming += start > NOW;
        }
    EXPECT_EQ(running, 1);
    EXPECT_EQ(upcoming, 1);
    server.Stop();
}
