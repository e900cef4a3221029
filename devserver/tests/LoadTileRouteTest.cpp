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
