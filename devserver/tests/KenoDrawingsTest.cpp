#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"
#include "devserver/KenoDrawings.h"
#include "devserver/KenoSchedule.h"

using Vexlo::DevServer::GameServer;
using Vexlo::DevServer::KenoDrawings;
using Vexlo::DevServer::KenoSchedule;
using Json = nlohmann::json;

namespace {

// 2026-12-29 15:05 UTC, five minutes into a keno contest.
constexpr int64_t NOW = 1798556700000;
constexpr int64_t CONTEST = KenoSchedule::CONTEST_MILLISECONDS;
const std::string PLAYER = "G-LOCAL-1001";
const std::string GMT = "gmt=" + PLAYER;

class KenoDrawingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("keno-drawings-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Start(GameServer& server, const std::string& stateFile = "") {
        if (!stateFile.empty()) {
            EXPECT_EQ(server.SetStateFile(stateFile), "");
        }
        server.SetClock([this] { return now.load(); });
        ASSERT_TRUE(server.Start());
    }

    static Json Get(GameServer& server, const std::string& path) {
        httplib::Client client("127.0.0.1", server.Http().Port());
        auto got = client.Get(("/" + path).c_str());
        if (!got || got->status != 200) return nullptr;
        return Json::parse(got->body, nullptr, false);
    }

    static int64_t Balance(GameServer& server) {
        const auto doc = Get(server, "api/1.0/auth/load-email-user?cb=1&" + GMT);
        return doc.is_object() ? doc["tokenBalance"].value("balance", int64_t{-1}) : -1;
    }

    // The drawing date of a moment as the app sends it: Eastern time (standard time in December).
    static std::string Date(int64_t at) {
        const std::time_t eastern = static_cast<std::time_t>(at / 1000 - 5 * 3600);
        std::tm t{};
        gmtime_r(&eastern, &t);
        char text[48];
        std::strftime(text, sizeof text, "%m%%2F%d%%2F%Y%%20%H%%3A%M%%3A%S", &t);
        return text;
    }

    static Json Drawing(GameServer& server, const std::string& endpoint, int64_t at) {
        return Get(server, "api/1.0/keno/" + endpoint + "?drawingDate=" + Date(at) + "&" + GMT);
    }

    static void PlayCard(GameServer& server, const std::vector<int>& picks) {
        std::string list;
        for (int pick : picks)
            list += (list.empty() ? "" : "%2C") + std::to_string(pick);
        ASSERT_TRUE(
            Get(server, "api/1.0/keno/play-card?kenoCardPicks=" + list + "&pathGameSetItemId=70&" + GMT)
                .is_object());
    }

    std::filesystem::path folder;
    std::atomic<int64_t> now{NOW};
};

// Ten picks of which `matching` are among the contest's numbers.
std::vector<int> Card(int64_t contest, size_t matching) {
    const auto drawn = KenoDrawings::DrawnNumbers(contest);
    std::vector<int> card(drawn.begin(), drawn.begin() + static_cast<long>(matching));
    for (int n = 1; card.size() < 10; ++n)
        if (!std::binary_search(drawn.begin(), drawn.end(), n)) card.push_back(n);
    return card;
}

}  // namespace

// A drawing pays only the cards played in it, once it is drawn, and each of them once; a player
// without cards gets no card results, before the draw or after.
TEST_F(KenoDrawingsTest, ADrawingPaysTheCardsPlayedInItOnceDrawn) {
    GameServer server;
    Start(server);
    ASSERT_EQ(Balance(server), 12500);
    const int64_t coming = KenoSchedule::NextDraw(NOW);
    const int64_t last = coming - CONTEST;
    for (const auto& [what, at] :
         {std::pair{"the coming drawing", coming}, std::pair{"the last drawing", last}}) {
        SCOPED_TRACE(what);
        for (const char* endpoint : {"load-drawing", "load-did-i-win"}) {
            const auto drawing = Drawing(server, endpoint, at);
            ASSERT_TRUE(drawing.is_object()) << endpoint;
            EXPECT_EQ(drawing["cardResults"], Json::array()) << endpoint << " of a player without cards";
        }
        EXPECT_EQ(Balance(server), 12500) << "nothing is paid without a card";
    }
    EXPECT_EQ(Drawing(server, "load-drawing", last)["winningNumbers"].size(), 20u);
    EXPECT_EQ(Drawing(server, "load-drawing", coming)["winningNumbers"], Json::array()) << "not drawn yet";

    // Three cards for the coming contest: 10, 4 and no matches (5,000 + 20 + 0 tokens).
    const std::vector<std::vector<int>> cards = {Card(coming, 10), Card(coming, 4), Card(coming, 0)};
    for (const auto& card : cards)
        PlayCard(server, card);
    const auto before = Drawing(server, "load-drawing", coming);
    ASSERT_EQ(before["cardResults"].size(), 3u);
    for (const auto& result : before["cardResults"]) {
        EXPECT_EQ(result["status"], "toBeDrawn");
        EXPECT_EQ(result["numberOfMatches"], 0);
    }
    EXPECT_EQ(Balance(server), 12500) << "a contest not drawn pays nothing";

    now = coming + 30 * 1000;
    const auto drawn = Drawing(server, "load-drawing", coming);
    EXPECT_EQ(drawn["winningNumbers"], KenoDrawings::DrawnNumbers(coming));
    ASSERT_EQ(drawn["cardResults"].size(), 3u);
    const int matches[] = {10, 4, 0};
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(drawn["cardResults"][i]["userNumbers"], cards[i]);
        EXPECT_EQ(drawn["cardResults"][i]["numberOfMatches"], matches[i]);
        EXPECT_EQ(drawn["cardResults"][i]["status"], "completed");
    }
    EXPECT_EQ(Balance(server), 12500 + 5000 + 20);

    // Asked again, in parallel, as a replay, as did-I-win, in a later contest: paid once.
    std::vector<std::thread> threads;
    for (int i = 0; i < 20; ++i)
        threads.emplace_back([&, i] { Drawing(server, i % 2 ? "load-drawing" : "load-did-i-win", coming); });
    for (auto& thread : threads)
        thread.join();
    now = coming + 3 * CONTEST;
    EXPECT_EQ(Drawing(server, "load-drawing", coming)["cardResults"].size(), 3u);
    EXPECT_EQ(Balance(server), 12500 + 5000 + 20);
    EXPECT_EQ(Drawing(server, "load-drawing", coming + CONTEST)["cardResults"], Json::array())
        << "the next contest holds none of them";
}

// The live drawing, its replay from the previous drawings and did-I-win read one record: the same
// numbers and cards for each contest, the same on every server; every listed drawing replays.
TEST_F(KenoDrawingsTest, EveryAnswerReadsTheSameRecordOfADrawing) {
    GameServer server;
    Start(server);
    ASSERT_EQ(Balance(server), 12500);
    const int64_t played = KenoSchedule::NextDraw(NOW);
    const auto card = Card(played, 6);
    PlayCard(server, card);
    now = played + 2 * CONTEST + 5 * 60 * 1000;
    const auto live = Drawing(server, "load-drawing", played);
    ASSERT_EQ(live["cardResults"].size(), 1u);

    // The replays: the last day's drawings, one per contest, newest first, at their draw times.
    const auto list = Get(server, "api/1.0/keno/load-previous-drawings?" + GMT);
    ASSERT_EQ(list["drawings"].size(), static_cast<size_t>(24 * 3)) << list.dump();
    int64_t expected = played + 2 * CONTEST;
    std::set<int64_t> playedListed;
    for (const auto& listed : list["drawings"]) {
        const int64_t at = listed["drawDate"].get<int64_t>();
        EXPECT_EQ(at, expected);
        expected -= CONTEST;
        EXPECT_FALSE(listed["cashDrawing"].get<bool>()) << "the local schedule has no cash time";
        if (listed["played"].get<bool>()) playedListed.insert(at);
        const auto replay = Drawing(server, "load-drawing", at);
        EXPECT_EQ(replay["winningNumbers"], KenoDrawings::DrawnNumbers(at));
        EXPECT_EQ(replay["cashDrawing"], listed["cashDrawing"]);
        if (at == played)
            EXPECT_EQ(replay, live);
        else
            EXPECT_EQ(replay["cardResults"], Json::array()) << "no cards in a drawing not played";
    }
    EXPECT_EQ(playedListed, std::set<int64_t>{played});

    // Did-I-win lists the player's drawings and shows each as the live drawing did.
    const auto mine = Get(server, "api/1.0/keno/load-previous-did-i-wins?" + GMT);
    ASSERT_EQ(mine["drawings"].size(), 1u) << mine.dump();
    EXPECT_EQ(mine["drawings"][0]["drawDate"], played);
    EXPECT_TRUE(mine["drawings"][0]["played"].get<bool>());
    EXPECT_EQ(Drawing(server, "load-did-i-win", played), live);
    EXPECT_EQ(live["cardResults"][0]["userNumbers"], card);
    EXPECT_EQ(live["cardResults"][0]["numberOfMatches"], 6);
    EXPECT_EQ(Balance(server), 12500 + 100);

    // Another server names the same numbers for the contest; a player without cards sees none.
    GameServer other;
    Start(other);
    const auto elsewhere = Drawing(other, "load-drawing", played);
    EXPECT_EQ(elsewhere["winningNumbers"], live["winningNumbers"]);
    EXPECT_EQ(elsewhere["cardResults"], Json::array());
    EXPECT_EQ(Get(other, "api/1.0/keno/load-previous-did-i-wins?" + GMT)["drawings"], Json::array());
}

// The day's partial wins are deposited once, however often the lobby reports them and over later
// runs on the same state file; once deposited the lobby reports them no more.
TEST_F(KenoDrawingsTest, PartialWinsAreDepositedOncePerStateFile) {
    const std::string state = (folder / "players.json").string();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "next run");
        GameServer server;
        Start(server, state);
        server.SetCase("api/2.0/lotto/load-lobby", "partial-wins");
        ASSERT_EQ(Balance(server), run == 0 ? 12500 : 14000);
        const auto lobby = Get(server, "api/2.0/lotto/load-lobby?cb=1&" + GMT);
        EXPECT_EQ(lobby.contains("partialWin"), run == 0) << lobby.dump().substr(0, 200);
        Get(server, "api/2.0/lotto/close-partial-wins?" + GMT);
        Get(server, "api/2.0/lotto/close-partial-wins?" + GMT);
        EXPECT_EQ(Balance(server), 14000);
        EXPECT_FALSE(Get(server, "api/2.0/lotto/load-lobby?cb=1&" + GMT).contains("partialWin"));
    }
}

// The keno check's progress bar shows the cards the player played in the coming contest.
TEST_F(KenoDrawingsTest, TheKenoCheckCountsTheCardsPlayedInTheComingContest) {
    const auto completedCards = [](const Json& answer) {
        size_t cards = 0;
        for (const auto& item : answer["progressBar"]["items"])
            cards += item["type"] == "Card" && item["completed"].get<bool>();
        return cards;
    };
    GameServer server;
    Start(server);
    ASSERT_EQ(Balance(server), 12500);
    const std::string check = "api/1.0/keno/check-path?cb=1&" + GMT;
    EXPECT_EQ(completedCards(Get(server, check)), 0u) << "no card played";
    const int64_t coming = KenoSchedule::NextDraw(NOW);
    PlayCard(server, Card(coming, 1));
    PlayCard(server, Card(coming, 2));
    EXPECT_EQ(completedCards(Get(server, check)), 2u);
    EXPECT_EQ(completedCards(Get(server, "api/1.0/keno/check-path?cb=2&gmt=G-LOCAL-OTHER")), 0u)
        << "another player's cards are not this one's";
    now = coming + 2 * 60 * 1000;
    EXPECT_EQ(completedCards(Get(server, check)), 0u) << "the next contest has none";
}

// The daily leaderboard's own total is what the player was credited today, not the balance.
TEST_F(KenoDrawingsTest, TheDailyLeaderboardTotalIsWhatThePlayerWasCreditedToday) {
    GameServer server;
    Start(server);
    ASSERT_EQ(Balance(server), 12500);
    const std::string leaderboard = "api/1.0/keno/get-daily-leaderboad?cb=1&" + GMT;
    EXPECT_EQ(Get(server, leaderboard)["userRank"]["tokenCount"], 0) << "nothing credited yet";
    const int64_t coming = KenoSchedule::NextDraw(NOW);
    PlayCard(server, Card(coming, 10));
    PlayCard(server, Card(coming, 4));
    now = coming + 30 * 1000;
    EXPECT_EQ(Get(server, leaderboard)["userRank"]["tokenCount"], 5000 + 20);
    EXPECT_EQ(Balance(server), 12500 + 5000 + 20);
    now = (coming / (24 * 60 * 60 * 1000) + 1) * 24 * 60 * 60 * 1000 + 1000;
    EXPECT_EQ(Get(server, leaderboard)["userRank"]["tokenCount"], 0) << "a new day";
}

// Two servers on one state file settle a drawn card once between them, asked at once.
TEST_F(KenoDrawingsTest, TwoServersOnOneStateFilePayACardOnce) {
    const std::string state = (folder / "players.db").string();
    GameServer first, second;
    Start(first, state);
    Start(second, state);
    ASSERT_EQ(Balance(first), 12500);
    const int64_t coming = KenoSchedule::NextDraw(NOW);
    PlayCard(first, Card(coming, 10));
    now = coming + 30 * 1000;
    std::vector<std::thread> threads;
    for (int i = 0; i < 20; ++i)
        threads.emplace_back([&, i] { Drawing(i % 2 ? first : second, "load-drawing", coming); });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(Balance(first), 12500 + 5000);
    EXPECT_EQ(Balance(second), 12500 + 5000);
}
