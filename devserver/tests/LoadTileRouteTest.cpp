#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"

using Vexlo::DevServer::GameServer;

namespace {

class LoadTileRouteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }
    void TearDown() override { server.Stop(); }

    // The status and type of the answer to one load of the tile for the player.
    std::string Load(const std::string& gmt, int id) {
        httplib::Client client("127.0.0.1", server.Http().Port());
        auto got = client.Get(("/api/2.0/lotto/load-tile?cb=1&gmt=" + gmt +
                               "&device=android&id=" + std::to_string(id) + "&requestId=1")
                                  .c_str());
        if (!got || got->status != 200) return "no answer";
        const auto doc = nlohmann::json::parse(got->body, nullptr, false);
        return doc.value("status", std::string()) + "/" + doc.value("type", std::string());
    }

    GameServer server;
};

}  // namespace

TEST_F(LoadTileRouteTest, EachPlayerWalksATilesStepsInOrderAndStartsOverAfterTheLast) {
    std::vector<std::string> walk;
    for (int i = 0; i < 5; ++i)
        walk.push_back(Load("G-1", 1001));
    EXPECT_EQ(walk, (std::vector<std::string>{"active/lottoCard", "active/message", "active/lottoCard",
                                              "completed/", "active/lottoCard"}));
    EXPECT_EQ(Load("G-2", 1001), "active/lottoCard") << "another player starts at the first step";
    EXPECT_EQ(Load("G-1", 1001), "active/message");

    // A tile without a walk gets the call's plain fixture; a chosen case answers every tile.
    EXPECT_EQ(Load("G-1", 12), "active/lottoCard");
    EXPECT_EQ(Load("G-1", 12), "active/lottoCard");
    server.SetCase("/api/2.0/lotto/load-tile", "no-such-case");
    EXPECT_EQ(Load("G-1", 1001), "no answer");
}

namespace {

// The game type of one keno load-path answer for the player ("" for none), with the first card's
// completed flag; the schedule id only when given.
std::string LoadKeno(GameServer& server, const std::string& gmt, const std::string& scheduleId = "") {
    httplib::Client client("127.0.0.1", server.Http().Port());
    std::string path = "/api/1.0/keno/load-path?cb=1&gmt=" + gmt + "&device=android&requestId=1";
    if (!scheduleId.empty()) path += "&pathGameScheduleId=" + scheduleId;
    auto got = client.Get(path.c_str());
    if (!got || got->status != 200) return "no answer";
    const auto doc = nlohmann::json::parse(got->body, nullptr, false);
    std::string type = doc.contains("game") ? doc["game"].value("type", std::string()) : std::string();
    const bool first = doc["progressBar"]["items"][0].value("completed", false);
    return type + (first ? "/first card complete" : "/unplayed");
}

}  // namespace

TEST_F(LoadTileRouteTest, TheMainKenoPathIsWalkedPerPlayer) {
    EXPECT_EQ(LoadKeno(server, "G-1"), "kenoCard/unplayed");
    EXPECT_EQ(LoadKeno(server, "G-1"), "miniPath/first card complete");
    EXPECT_EQ(LoadKeno(server, "G-2"), "kenoCard/unplayed") << "another player starts at the first step";
    EXPECT_EQ(LoadKeno(server, "G-1"), "/first card complete");
    EXPECT_EQ(LoadKeno(server, "G-1"), "kenoCard/unplayed") << "and after the last it starts over";
    // A mini path's own walk, by its schedule id, for each player apart.
    EXPECT_EQ(LoadKeno(server, "G-1", "11"), "scratchCard/first card complete");
    EXPECT_EQ(LoadKeno(server, "G-1", "12"), "slotMachine/first card complete");
    EXPECT_EQ(LoadKeno(server, "G-1", "11"), "/first card complete");
    EXPECT_EQ(LoadKeno(server, "G-1", "4"), "/unplayed") << "a path without a walk gets the plain fixture";
    server.SetCase("/api/1.0/keno/load-path", "keno-card");
    EXPECT_EQ(LoadKeno(server, "G-1"), "kenoCard/first card complete") << "a chosen case answers every path";
}
