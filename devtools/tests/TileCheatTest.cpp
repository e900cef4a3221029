/*
 * Drives the Finish All Lotto Tiles cheat against the fixture's HTTP server and checks its
 * requests, log lines and loader calls. Each test routes the lobby with its own tile ids and
 * scripts the play answers per tile; then RunCheat executes the command and waits for its
 * completion line. The routes answer from the scripts in m_Plays, which m_Mutex guards because the
 * handlers and the test body both touch them. Scripts must be in place before RunCheat, since a
 * tile without one finishes at its first play.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/Answer.h"
#include "devserver/ReceivedRequest.h"
#include "devtools/CheatFinishAllLottoTilesCommand.h"
#include "engine/core/Log.h"
#include "server/net/tests/GameServerFixture.h"
#include "shell/context/AppContent.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Vexlo::DevServer::Answer;
using Vexlo::DevServer::ReceivedRequest;
using Vexlo::Lotto::AppLobby::CheatFinishAllLottoTilesCommand;
using Vexlo::Lotto::AppLobby::CheatPlayPathTileCommand;

constexpr char LOAD_LOBBY[] = "/api/2.0/lotto/load-lobby";
constexpr char LOAD_TILE[] = "/api/2.0/lotto/load-tile";
constexpr char PLAY_TILE[] = "/api/2.0/lotto/play-tile";

// Joins the tiles with commas, adding one only once something has been written, so an empty list
// gives "mainTiles":[] and stays valid JSON.
std::string Lobby(const std::vector<int>& ids) {
    std::string tiles;
    for (int id : ids)
        tiles += (tiles.empty() ? "" : ",") + std::string(R"({"id":)") + std::to_string(id) +
                 R"(,"name":"Tile )" + std::to_string(id) + R"(","type":"standard","actionType":"path"})";
    return R"({"errorCode":0,"errorDescription":"OK","tokenBalance":5,"mainTiles":[)" + tiles +
           R"(],"sidebarTiles":[]})";
}

// Tile 501 is the one lotto card: 5 numbers of 30 and 1 secondary of 10, the counts the expected
// picks follow from. Other ids load as ticTacToe. The loadDate carries the id, so a play can be
// matched to the load it came from.
std::string LoadTile(int id) {
    if (id == 501)
        return R"({"errorCode":0,"status":"active","type":"lottoCard","loadDate":"D-501","gameData":)"
               R"({"gameId":11,"numbersToPick":5,"numbersToPickFrom":30,"secondaryNumbersToPick":1,)"
               R"("secondaryNumbersToPickFrom":10}})";
    return R"({"errorCode":0,"status":"active","type":"ticTacToe","loadDate":"D-)" + std::to_string(id) +
           R"(","gameData":{"gameId":)" + std::to_string(id) + "}}";
}

class TileCheatTest : public ScreenTesting::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        server->Http().Route(LOAD_TILE, [](const ReceivedRequest& request) {
            const int id = std::stoi(request.Query("id").value_or("0"));
            // 503 is reserved as the tile whose load fails; a test brings it in by listing it in
            // its lobby.
            if (id == 503) return Answer::Status(500, "down");
            return Answer::Json(LoadTile(id));
        });
        server->Http().Route(PLAY_TILE, [this](const ReceivedRequest& request) {
            std::lock_guard lock(m_Mutex);
            // Looking up an unscripted tile creates an empty script, which leaves the status at
            // tileFinished. A scripted tile uses up one status per play and then also falls back
            // to tileFinished, so a cheat that plays too often still comes to an end and shows up
            // in the request counts.
            auto& script = m_Plays[request.Query("tileId").value_or("")];
            std::string status = "tileFinished";
            if (!script.empty()) {
                status = script.front();
                script.erase(script.begin());
            }
            return Answer::Json(R"({"errorCode":0,"status":")" + status + R"("})");
        });
    }
    void Play(const std::string& tile, std::vector<std::string> statuses) {
        std::lock_guard lock(m_Mutex);
        m_Plays[tile] = std::move(statuses);
    }
    void RunCheat() {
        Make<CheatFinishAllLottoTilesCommand>()->Execute();
        WaitUntil([] { return Engine::Log::Contains("Finish All Lotto Tiles cheat completed in"); });
        // When the wait ends without the completion line, the whole log is printed, as the failed
        // assertion in the test would not tell how far the cheat got.
        if (!Engine::Log::Contains("Finish All Lotto Tiles cheat completed in"))
            for (const auto& line : Engine::Log::Lines())
                std::cerr << "  log: " << line.text << "\n";
    }
    // Counts lines that match both the text and the Error level, so the completion line, itself
    // logged as an error, does not add to the number.
    size_t Errors() const {
        size_t n = 0;
        for (const auto& line : Engine::Log::Lines())
            n += line.text == CheatPlayPathTileCommand::ERROR_LINE && line.level == Engine::LogLevel::Error;
        return n;
    }

    std::mutex m_Mutex;
    std::map<std::string, std::vector<std::string>> m_Plays;
};

// Tile 501 needs four plays (three played, then tileFinished) and 502 two: loopFinished leads to
// another round, and invalidGame ends the tile without counting as an error.
TEST_F(TileCheatTest, EveryTileIsPlayedUntilItsEndAndALottoCardWithTheLowestNumbers) {
    server->Http().Route(LOAD_LOBBY, [](const ReceivedRequest&) { return Answer::Json(Lobby({501, 502})); });
    Play("501", {"played", "played", "played", "tileFinished"});
    Play("502", {"loopFinished", "invalidGame"});
    RunCheat();
    ASSERT_TRUE(Engine::Log::Contains("Finish All Lotto Tiles cheat completed in"));
    bool errorLevel = false;
    // The completion line must be at Error level and close with " seconds" after its fixed
    // beginning.
    for (const auto& line : Engine::Log::Lines())
        if (line.text.rfind("Finish All Lotto Tiles cheat completed in ", 0) == 0)
            errorLevel = line.level == Engine::LogLevel::Error && line.text.size() > 44 &&
                         line.text.substr(line.text.size() - 8) == " seconds";
    EXPECT_TRUE(errorLevel);

    std::vector<std::string> loads, plays;
    for (const auto& r : server->Http().ReceivedOn(LOAD_TILE))
        loads.push_back(r.Query("id").value_or(""));
    for (const auto& r : server->Http().ReceivedOn(PLAY_TILE))
        plays.push_back(r.Query("tileId").value_or(""));
    EXPECT_EQ(loads, (std::vector<std::string>{"501", "501", "501", "501", "502", "502"}));
    EXPECT_EQ(plays, loads) << "one play per load, one tile after the other";
    const auto received = server->Http().ReceivedOn(PLAY_TILE);
    ASSERT_EQ(received.size(), 6u);
    // numbersToPick 5 becomes the picks 1 to 5, with each comma expected as %2C;
    // secondaryNumbersToPick 1 becomes just "1".
    EXPECT_EQ(received[0].Query("lottoCardPicks").value_or(""), "1%2C2%2C3%2C4%2C5")
        << "the picks as comma-separated text";
    EXPECT_EQ(received[0].Query("secondaryPicks").value_or(""), "1");
    EXPECT_EQ(received[0].Query("loadDate").value_or(""), "D-501");
    // Index 4 is the first play of 502, after the four plays of 501.
    EXPECT_FALSE(received[4].Query("lottoCardPicks").has_value()) << "other games go without picks";
    EXPECT_FALSE(received[4].Query("secondaryPicks").has_value());
    EXPECT_EQ(Errors(), 0u);
    // The lobby again at the end, after the loader.
    EXPECT_EQ(server->Http().ReceivedOn(LOAD_LOBBY).size(), 2u);
    const auto& requests = Vexlo::Lotto::AppContent::Instance()->LoaderRequests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests.front(), Vexlo::Lotto::AppContent::LoaderRequest::Show);
    EXPECT_EQ(requests.back(), Vexlo::Lotto::AppContent::LoaderRequest::Hide);
}

// 503 fails at its load and is never played; 504, 505 and 506 get one play and one error each; 507
// gets two plays. That makes 1 + 3 = 4 errors and 3 + 2 = 5 plays.
TEST_F(TileCheatTest, FailuresAndStatusesThatCannotGoOnEndOnlyTheirTile) {
    server->Http().Route(LOAD_LOBBY, [](const ReceivedRequest&) {
        return Answer::Json(Lobby({503, 504, 505, 506, 507}));
    });
    Play("504", {"staleGame"});
    Play("505", {"invalidTime"});
    Play("506", {"bogus"});  // read as Unsupported
    Play("507", {"played", "tileFinished"});
    RunCheat();
    ASSERT_TRUE(Engine::Log::Contains("Finish All Lotto Tiles cheat completed in"));
    EXPECT_EQ(Errors(), 4u) << "the failed load and the three statuses";
    EXPECT_EQ(server->Http().ReceivedOn(PLAY_TILE).size(), 5u) << "the last tile still plays to its end";
}

// An empty lobby must still reach the completion line and the closing lobby request, without
// loading a tile.
TEST_F(TileCheatTest, NoTilesShowTheLoaderThenTheLobby) {
    server->Http().Route(LOAD_LOBBY, [](const ReceivedRequest&) { return Answer::Json(Lobby({})); });
    RunCheat();
    ASSERT_TRUE(Engine::Log::Contains("Finish All Lotto Tiles cheat completed in"));
    EXPECT_TRUE(server->Http().ReceivedOn(LOAD_TILE).empty());
    EXPECT_EQ(server->Http().ReceivedOn(LOAD_LOBBY).size(), 2u);
}

// Zero and negative counts give no picks instead of failing.
TEST(TileCheatPicks, AreOneToN) {
    EXPECT_EQ(CheatPlayPathTileCommand::GetPicks(3), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(CheatPlayPathTileCommand::GetPicks(0).empty());
    EXPECT_TRUE(CheatPlayPathTileCommand::GetPicks(-2).empty());
}

}  // namespace
