/*
 * Drives real game servers over local HTTP and checks that what a player does shows up in later
 * answers: token balances, picks, keno cards and machine scores. A test starts a server on its own
 * state file with a fixed clock, sends the calls an app would send, then reads the result from a
 * separate answer. One test also opens a second server on the same file to show that the balance
 * outlives a run. The last test leaves HTTP out and gives the state class broken files and one
 * good file directly. Steps build on the credits before them, so their order matters.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"
#include "devserver/KenoSchedule.h"
#include "devserver/PlayerState.h"

using Vexlo::DevServer::GameServer;
using Vexlo::DevServer::KenoSchedule;
using Vexlo::DevServer::PlayerState;

namespace {

// 2026-12-29 15:05 UTC, a quarter past a keno contest's draw.
constexpr int64_t NOW = 1798556700000;
const std::string PLAYER = "G-LOCAL-1001";

class PlayerStateTest : public ::testing::Test {
protected:
    // The folder name joins the test run's seed and the test's name, so tests of this fixture
    // running side by side do not share files. The seed can repeat between runs, so whatever an
    // aborted run left under the same name is removed first. The state file itself is not created
    // here: a server given this path starts with no file.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("player-state-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        stateFile = (folder / "players.json").string();
    }
    // Servers and states that are locals of a test body are destroyed before this runs, so they no
    // longer use the folder when it is deleted.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // File and clock are set before Start, so the first request already sees both. An empty string
    // from SetStateFile means there was nothing to warn about. The clock stands still, which keeps
    // a whole test within one day and one keno contest. A failed ASSERT leaves just this helper,
    // not the calling test.
    static void StartServer(GameServer& server, const std::string& file) {
        EXPECT_EQ(server.SetStateFile(file), "");
        server.SetClock([] { return NOW; });
        ASSERT_TRUE(server.Start());
    }

    // Takes the path without its leading slash. A failed connection or a status other than 200
    // gives null, and a body that is not JSON gives a discarded value instead of an exception;
    // is_object() is false for both, which is what callers test.
    static nlohmann::json Get(GameServer& server, const std::string& path) {
        httplib::Client client("127.0.0.1", server.Http().Port());
        auto got = client.Get(("/" + path).c_str());
        if (!got || got->status != 200) return nullptr;
        return nlohmann::json::parse(got->body, nullptr, false);
    }

    // Takes the path of an answer that carries a balance and requests it anew. Where the answer
    // also has userData, its token count must agree with the balance. The result is -1 when there
    // is no balance to read, which no expected value equals.
    static int64_t Balance(GameServer& server, const std::string& userData) {
        const auto doc = Get(server, userData);
        if (!doc.is_object() || !doc.contains("tokenBalance")) return -1;
        if (doc.contains("userData")) {
            EXPECT_EQ(doc["userData"]["tokens"], doc["tokenBalance"]["balance"]);
        }
        return doc["tokenBalance"].value("balance", int64_t{-1});
    }

    std::filesystem::path folder;
    std::string stateFile;
};

// Both paths are built from PLAYER while the program initialises its globals, so PLAYER has to
// stay defined above them in this file.
const std::string USER = "api/1.0/auth/load-email-user?cb=1&gmt=" + PLAYER + "&requestId=1";
const std::string LOBBY = "api/2.0/lotto/load-lobby?cb=1&gmt=" + PLAYER + "&requestId=2";

}  // namespace

// A scripted play: sign in, play a tile to its end, claim the daily bonus, redeem a promo; every
// user-data answer after a step carries the balance the credits so far make.
TEST_F(PlayerStateTest, EachUserDataAnswerCarriesTheBalanceThePlaySoFarMade) {
    GameServer server;
    StartServer(server, stateFile);
    server.SetCase("api/1.0/auth/load-email-user", "daily-bonus");
    server.SetCase("api/1.0/app/check-promo", "reward");
    // The balance is the running total after the call, not the amount the call adds, so inserting
    // or moving a step changes the figures of those after it.
    struct Step {
        const char* what;
        std::string call;  // "" for none: only the balance is read
        std::string userData;
        int64_t balance;
    };
    // The same request is sent twice below: the first leaves the balance at 12500, the second
    // finishes the tile and adds 500.
    const std::string play =
        "api/2.0/lotto/play-tile?gmt=" + PLAYER + "&tileId=2011&gameId=21&lottoCardPicks=1%2C2%2C3%2C4%2C5";
    const std::string claim = "api/1.0/user/claim-daily-bonus?gmt=" + PLAYER;
    const std::string promo = "api/1.0/app/check-promo?gmt=" + PLAYER + "&promo-key=LOCAL-PROMO-1";
    // The credits run 12500 + 500 = 13000, + 1500 = 14500, + 12500 = 27000, + 1500 = 28500, + 250
    // = 28750, + 750 = 29500. The rows that repeat a balance check that a call pays nothing, or
    // nothing more.
    const Step steps[] = {
        {"sign in", "", USER, 12500},
        {"the lobby agrees", "", LOBBY, 12500},
        {"a play that does not finish the tile", play, USER, 12500},
        {"the play that finishes it: its completion tokens", play, LOBBY, 13000},
        {"the daily bonus the sign-in offered", claim, USER, 14500},
        {"claimed once a day", claim, USER, 14500},
        {"the promo's tokens", promo, USER, 27000},
        {"a promo key pays once", promo, LOBBY, 27000},
        {"a tile's first card", "api/2.0/lotto/load-tile?id=2011&gmt=" + PLAYER, USER, 27000},
        {"its great-job message's tokens", "api/2.0/lotto/load-tile?id=2011&gmt=" + PLAYER, USER, 28500},
        {"a slot machine's score", "api/1.0/slots/submit-machine?gmt=" + PLAYER, LOBBY, 28750},
        {"a rewarded ad", "api/2.0/user/submit-rewarded-ad?gmt=" + PLAYER, USER, 29500},
        {"no partial wins in the plain lobby", "api/2.0/lotto/close-partial-wins?gmt=" + PLAYER, USER, 29500},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (!step.call.empty()) {
            // A call without an answer ends the test here, since the later totals would all be off
            // by its missing credit.
            ASSERT_TRUE(Get(server, step.call).is_object());
        }
        EXPECT_EQ(Balance(server, step.userData), step.balance);
    }
    const auto offer = Get(server, USER);
    // The defaults are the failing values, true here and false on the next check, so a field
    // missing from the answer fails the test instead of passing unnoticed.
    EXPECT_FALSE(offer["dailyBonuses"][0].value("bonusAvailable", true)) << "no second offer today";
    EXPECT_TRUE(offer["userData"].value("hasCollectedDailyBonus", false));
    EXPECT_TRUE(Get(server, promo)["transactions"].empty()) << "a used key carries no reward";
    // The terms after 48200 are the six credits from the steps, 17000 together, the same amount
    // that took the balance from 12500 to 29500.
    EXPECT_EQ(server.State().Find(PLAYER).earnedAllTime, 48200 + 500 + 1500 + 12500 + 1500 + 250 + 750);
    EXPECT_EQ(Balance(server, "api/1.0/auth/load-guest-user?cb=1"), 12500) << "another player is apart";
    // The partial wins a lobby reports are deposited as they are closed, once.
    server.SetCase("api/2.0/lotto/load-lobby", "partial-wins");
    // Reading the lobby that reports the wins must not pay them; the first close adds 1500 and the
    // second adds nothing.
    EXPECT_EQ(Balance(server, LOBBY), 29500);
    Get(server, "api/2.0/lotto/close-partial-wins?gmt=" + PLAYER);
    Get(server, "api/2.0/lotto/close-partial-wins?gmt=" + PLAYER);
    EXPECT_EQ(Balance(server, USER), 29500 + 1500);
    server.SetCase("api/2.0/lotto/load-lobby", "");
    // The first server is stopped before the next one opens the file, so the 31000 found there
    // (29500 + 1500) has to come from the file.
    server.Stop();

    // The next run over the same file finds the same balance; in memory only, a run starts afresh.
    GameServer again;
    StartServer(again, stateFile);
    EXPECT_EQ(Balance(again, USER), 31000);
    GameServer memoryOnly;
    // StartServer is not used here because it sets a state file.
    memoryOnly.SetClock([] { return NOW; });
    ASSERT_TRUE(memoryOnly.Start());
    EXPECT_EQ(Balance(memoryOnly, USER), 12500);
}

// The answers that report a play show the player's own picks: the multiplier card's reveal, the
// power-number tile, a tile's did-I-win entries and the keno drawing of the contest played.
TEST_F(PlayerStateTest, AnswersShowWhatThePlayerPlayed) {
    GameServer server;
    StartServer(server, stateFile);
    const std::string gmt = "&gmt=" + PLAYER;
    ASSERT_TRUE(Get(server, USER).is_object());

    // The same load request gives the card before the play and the reveal after it, so the load,
    // play, load order is the point of the check.
    EXPECT_EQ(Get(server, "api/2.0/lotto/load-tile?id=2013" + gmt).value("type", ""), "multiplierCard");
    Get(server,
        "api/2.0/lotto/play-tile?tileId=2013&lottoCardPicks=3%2C6%2C9%2C12%2C15%2C18%2C21%2C24" + gmt);
    const auto reveal = Get(server, "api/2.0/lotto/load-tile?id=2013" + gmt);
    EXPECT_EQ(reveal.value("type", ""), "multiplierReveal");
    EXPECT_EQ(reveal["gameData"]["cardPicks"], (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24}));

    // Fetches the lobby again on each call, so it sees the latest pick. It gives -1 when there is
    // no such tile or the tile has no number, which matches neither expected value.
    const auto powerTile = [&] {
        const auto lobby = Get(server, LOBBY);
        for (const auto& tile : lobby["mainTiles"])
            if (tile.value("type", "") == "powerNumber") return tile.value("powerNumber", -1);
        return -1;
    };
    EXPECT_EQ(powerTile(), 7) << "the fixture's number before a pick";
    Get(server, "api/2.0/lotto/play-tile?tileId=2003&lottoCardPicks=11" + gmt);
    EXPECT_EQ(powerTile(), 11);

    Get(server, "api/2.0/lotto/play-tile?tileId=2002&lottoCardPicks=3%2C11%2C17%2C1%2C2%2C4%2C5%2C6" + gmt);
    const auto entries =
        Get(server, "api/2.0/lotto/check-my-numbers-tile?tileId=2002" + gmt)["tile"]["entries"];
    ASSERT_EQ(entries.size(), 1u);
    // The picks must come back in the order they were sent, not sorted.
    EXPECT_EQ(entries[0]["userNumbers"], (std::vector<int>{3, 11, 17, 1, 2, 4, 5, 6}));
    EXPECT_EQ(entries[0]["numberOfMatches"], 3);

    // One card in the coming contest; its drawing, asked by the draw's Eastern time, lists it alone,
    // still to be drawn.
    Get(server,
        "api/1.0/keno/play-card?kenoCardPicks=3%2C7%2C12%2C1%2C2%2C4%2C5%2C6%2C8%2C9&pathGameSetItemId=70" +
            gmt);
    const int64_t draw = KenoSchedule::NextDraw(NOW);
    // Milliseconds become seconds, less five hours for Eastern standard time, which holds because
    // NOW is in December. Breaking the shifted time down with gmtime_r keeps the host's own time
    // zone out of it.
    const std::time_t eastern = static_cast<std::time_t>(draw / 1000 - 5 * 3600);
    std::tm t{};
    gmtime_r(&eastern, &t);
    char date[32];
    // Each %% yields a literal percent sign, so the text comes out already URL-encoded: 10:20:00
    // is written 10%3A20%3A00. The full date takes 29 characters and a terminator, which fits the
    // 32 of the buffer.
    std::strftime(date, sizeof date, "%m%%2F%d%%2F%Y%%20%H%%3A%M%%3A%S", &t);
    const auto drawing = Get(server, std::string("api/1.0/keno/load-drawing?drawingDate=") + date + gmt);
    ASSERT_EQ(drawing["cardResults"].size(), 1u) << drawing.dump();
    EXPECT_EQ(drawing["cardResults"][0]["userNumbers"], (std::vector<int>{3, 7, 12, 1, 2, 4, 5, 6, 8, 9}));
    EXPECT_EQ(drawing["cardResults"][0]["status"], "toBeDrawn");
    EXPECT_EQ(Get(server, "api/1.0/keno/get-weekly-entries?cb=1" + gmt)["contestEntries"][0]["count"], 7 + 1)
        << "the week's entries count the card";

    // A tournament machine's score adds up what its spins credit (30 a spin here); a casual
    // machine's answer stays as it is.
    const auto score = [&](int machine) {
        // Each call is itself a spin, so asking for the score also changes the next one.
        return Get(server, "api/1.0/slots/spin-machine?machineId=" + std::to_string(machine) +
                               "&bet=5&paylineCount=3" + gmt)["result"]["payoutResult"]["totalScore"];
    };
    const auto mini = Get(server, "api/1.0/keno/load-path?pathGameScheduleId=12" + gmt);
    ASSERT_TRUE(mini["game"]["machine"].value("tournament", false)) << mini.dump();
    // The machine's id is taken from the mini path's answer, so the spins go to a machine that the
    // server itself marks as a tournament one.
    const int tournament = mini["game"]["machine"].value("id", -1);
    for (int spin = 1; spin <= 3; ++spin)
        EXPECT_EQ(score(tournament), 30 * spin) << "spin " << spin;
    // Machine 7 still reports 0 after the three tournament spins brought the other machine to 90.
    EXPECT_EQ(score(7), 0);
}

namespace {
// Gives the picks that follow a first one already in the text, so the count includes that one: 100
// yields 99 times ",1" and a list of 100 picks.
std::string ManyPicks(size_t count) {
    std::string out;
    for (size_t i = 1; i < count; ++i)
        out += ",1";
    return out;
}
}  // namespace

// The state file is outside input: one that is not a valid state is set aside with a warning and
// the server starts with no players; a valid one is read back whole.
TEST_F(PlayerStateTest, AnInvalidStateFileIsSetAsideAndTheServerStartsFresh) {
    // Several cases are well-formed JSON with a single bad value under G-1. Since G-1 must then be
    // unknown, a file is refused whole and not loaded in part. The last case is one byte over the
    // size bound.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"players\": {"},
        {"no players", "[1, 2]"},
        {"a balance out of range", R"({"players": {"G-1": {"tokens": -5}}})"},
        {"a balance of the wrong type", R"({"players": {"G-1": {"tokens": "lots"}}})"},
        {"too many picks",
         R"({"players": {"G-1": {"plays": {"12": [{"picks": [1)" + ManyPicks(100) + "]}]}}}}"},
        {"a pick out of range", R"({"players": {"G-1": {"plays": {"12": [{"picks": [5000]}]}}}})"},
        {"a contest that is not a time", R"({"players": {"G-1": {"kenoCards": {"soon": [[1]]}}}})"},
        {"larger than the bound", std::string(PlayerState::MAX_FILE_BYTES + 1, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the copy set aside for the previous case; otherwise the check for it below could
        // pass on an old file.
        std::filesystem::remove(stateFile + ".corrupt");
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before SetFile reads it.
        std::ofstream(stateFile, std::ios::binary | std::ios::trunc) << c.text;
        PlayerState state;
        EXPECT_NE(state.SetFile(stateFile), "");
        EXPECT_FALSE(state.Knows("G-1"));
        EXPECT_TRUE(std::filesystem::exists(stateFile + ".corrupt"));
        EXPECT_TRUE(std::filesystem::exists(stateFile)) << "a fresh database in its place";
        std::filesystem::remove(stateFile);
    }

    std::map<std::string, PlayerState::Player> players;
    players["G-1"].tokens = 4200;
    players["G-1"].earnedAllTime = 9000;
    players["G-1"].plays["12"].push_back({{1, 2, 3}, NOW});
    players["G-1"].kenoCards[KenoSchedule::NextDraw(NOW)] = {{4, 5, 6}};
    players["G-1"].promoKeys.insert("K");
    std::ofstream(stateFile, std::ios::binary | std::ios::trunc) << PlayerState::Serialize(players);
    PlayerState state;
    // A message from SetFile does not always mean a refusal: a valid file in the serialized form
    // is taken over and reported as imported.
    EXPECT_NE(state.SetFile(stateFile).find("imported"), std::string::npos);
    const auto read = state.Find("G-1");
    EXPECT_EQ(read.tokens, 4200);
    EXPECT_EQ(read.plays.at("12").front().picks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(read.kenoCards.size(), 1u);
    EXPECT_EQ(read.promoKeys.count("K"), 1u);
}
