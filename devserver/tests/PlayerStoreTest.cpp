#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/GameServer.h"
#include "devserver/PlayerState.h"

using Vexlo::DevServer::GameServer;
using Vexlo::DevServer::PlayerState;

namespace {

// 2026-12-29 15:05 UTC.
constexpr int64_t NOW = 1798556700000;

class PlayerStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("player-store-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        stateFile = (folder / "players.db").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static void StartServer(GameServer& server, const std::string& file) {
        bool failed = false;
        EXPECT_EQ(server.SetStateFile(file, &failed), "");
        EXPECT_FALSE(failed);
        server.SetClock([] { return NOW; });
        ASSERT_TRUE(server.Start());
    }

    static nlohmann::json Get(const GameServer& server, const std::string& path, int* status = nullptr) {
        httplib::Client client("127.0.0.1", const_cast<GameServer&>(server).Http().Port());
        client.set_read_timeout(30);
        auto got = client.Get(("/" + path).c_str());
        if (status) *status = got ? got->status : -1;
        if (!got || got->status != 200) return nullptr;
        return nlohmann::json::parse(got->body, nullptr, false);
    }

    static int64_t Balance(const GameServer& server, const std::string& gmt) {
        const auto doc = Get(server, "api/1.0/auth/load-email-user?gmt=" + gmt);
        return doc.is_object() && doc.contains("tokenBalance")
                   ? doc["tokenBalance"].value("balance", int64_t{-1})
                   : -1;
    }

    // Sends the request n times at once; the number answered 200.
    static int Parallel(const GameServer& server, const std::string& path, int n) {
        std::atomic<int> ok{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < n; ++i)
            threads.emplace_back([&] {
                int status = 0;
                Get(server, path, &status);
                if (status == 200) ++ok;
            });
        for (auto& t : threads)
            t.join();
        return ok;
    }

    std::filesystem::path folder;
    std::string stateFile;
};

}  // namespace

// Every crediting request pays once per play: a replay and 20 identical requests at once answer as
// the first did and add nothing; the next play (another load, run, offer, key) pays again.
TEST_F(PlayerStoreTest, ReplaysAndParallelDuplicatesOfEveryCreditPayOnce) {
    GameServer server;
    StartServer(server, stateFile);
    const std::string gmt = "G-ONCE";
    const int64_t start = Balance(server, gmt);
    ASSERT_EQ(start, 12500);

    // The machine's run and the ad's offer come from the answers that start them.
    auto adKeyOffered = [&] {
        server.SetCase("api/2.0/lotto/load-tile", "rewarded");
        const auto tile = Get(server, "api/2.0/lotto/load-tile?id=77&gmt=" + gmt);
        server.SetCase("api/2.0/lotto/load-tile", "");
        return tile["rewardedAds"][0].value("adKey", "");
    };
    const std::string firstAd = adKeyOffered(), secondAd = adKeyOffered();
    EXPECT_NE(firstAd, secondAd) << "each offer is its own";
    const struct {
        const char* what;
        std::string first, next;  // one play, and another play of the same kind
        std::string before;       // what starts the next play ("" for nothing)
        int64_t pays;
    } cases[] = {
        {"a tile's completion, per load date",
         "api/2.0/lotto/"
         "play-tile?tileId=1003&gameId=1&lottoCardPicks=1%2C2%2C3&loadDate=12%2F29%2F2026%2010%3A00%3A00",
         "api/2.0/lotto/"
         "play-tile?tileId=1003&gameId=1&lottoCardPicks=1%2C2%2C3&loadDate=12%2F29%2F2026%2010%3A01%3A00",
         "", 500},
        {"a machine's score, per run", "api/1.0/slots/submit-machine?machineId=7",
         "api/1.0/slots/submit-machine?machineId=7", "api/1.0/slots/get-machine", -1},
        {"a path machine's score, per run", "api/1.0/slots/finish-machine?machineId=8&pathGameSetItemId=3",
         "", "", -1},
        {"a rewarded ad, per offer", "api/2.0/user/submit-rewarded-ad?watched=True&adKey=" + firstAd,
         "api/2.0/user/submit-rewarded-ad?watched=True&adKey=" + secondAd, "", 750},
        {"a promo key", "api/1.0/app/check-promo?promo-key=ONE", "api/1.0/app/check-promo?promo-key=TWO", "",
         -1},
        {"the daily share", "api/2.0/user/share-link?cb=1", "", "", -1},
    };
    server.SetCase("api/1.0/app/check-promo", "reward");
    int64_t expected = start;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto first = Get(server, c.first + "&gmt=" + gmt);
        ASSERT_TRUE(first.is_object());
        const int64_t paid = Balance(server, gmt) - expected;
        if (c.pays >= 0) {
            EXPECT_EQ(paid, c.pays);
        }
        EXPECT_GT(paid, 0);
        expected += paid;
        EXPECT_EQ(Get(server, c.first + "&gmt=" + gmt).value("errorCode", -1), first.value("errorCode", -1));
        EXPECT_EQ(Parallel(server, c.first + "&gmt=" + gmt, 20), 20);
        EXPECT_EQ(Balance(server, gmt), expected) << "a replay pays nothing";
        if (c.next.empty()) continue;
        if (!c.before.empty()) Get(server, c.before + "?gmt=" + gmt);
        // The next play, 20 times at once, pays once more.
        EXPECT_EQ(Parallel(server, c.next + "&gmt=" + gmt, 20), 20);
        EXPECT_EQ(Balance(server, gmt), expected + paid);
        expected += paid;
    }
}

// Two servers on one database take turns: every credit either makes is kept, and a play that both
// are asked to credit pays once.
TEST_F(PlayerStoreTest, TwoServersOnOneFileKeepEveryCreditAndPayAPlayOnce) {
    GameServer one, two;
    StartServer(one, stateFile);
    StartServer(two, stateFile);
    const std::string gmt = "G-SHARED";
    ASSERT_EQ(Balance(one, gmt), 12500);
    ASSERT_EQ(Balance(two, gmt), 12500);
    const auto play = [&](int n) {
        return "api/2.0/lotto/play-tile?tileId=1003&lottoCardPicks=1&gmt=" + gmt + "&loadDate=L" +
               std::to_string(n);
    };
    std::vector<std::thread> threads;
    std::atomic<int> ok{0};
    for (int i = 0; i < 20; ++i)
        threads.emplace_back([&, i] {
            int status = 0;
            Get(i % 2 ? one : two, play(i), &status);
            ok += status == 200;
            // The same play asked of the other server too.
            Get(i % 2 ? two : one, play(i), &status);
            ok += status == 200;
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(ok, 40);
    EXPECT_EQ(Balance(one, gmt), 12500 + 20 * 500);
    EXPECT_EQ(Balance(two, gmt), 12500 + 20 * 500);
}

// A server stopped while 20 clients credit, and started again on its file, has every credit it
// acknowledged.
TEST_F(PlayerStoreTest, ARestartMidLoadKeepsEveryAcknowledgedCredit) {
    const std::string gmt = "G-LOAD";
    std::atomic<int> acknowledged{0}, sent{0};
    {
        GameServer server;
        StartServer(server, stateFile);
        ASSERT_EQ(Balance(server, gmt), 12500);
        std::atomic<bool> stop{false};
        std::vector<std::thread> clients;
        for (int c = 0; c < 20; ++c)
            clients.emplace_back([&, c] {
                for (int n = 0; !stop; ++n) {
                    int status = 0;
                    ++sent;
                    Get(server,
                        "api/2.0/lotto/play-tile?tileId=1003&lottoCardPicks=1&gmt=" + gmt + "&loadDate=C" +
                            std::to_string(c) + "-" + std::to_string(n),
                        &status);
                    if (status == 200) ++acknowledged;
                }
            });
        while (acknowledged < 200)
            std::this_thread::yield();
        server.Stop();
        stop = true;
        for (auto& t : clients)
            t.join();
    }
    GameServer again;
    StartServer(again, stateFile);
    const int64_t balance = Balance(again, gmt);
    EXPECT_GE(balance, 12500 + 500 * int64_t{acknowledged});
    EXPECT_LE(balance, 12500 + 500 * int64_t{sent});
}

// Each guest is a player of its own; an e-mail account is made at its first sign-in (which sets its
// password) or registration, and afterwards only its password signs it in, to its own gmt.
TEST_F(PlayerStoreTest, AccountsOfTheirOwnWithHashedPasswords) {
    GameServer server;
    StartServer(server, stateFile);
    const auto guest = [&] { return Get(server, "api/1.0/auth/load-guest-user")["user"].value("gmt", ""); };
    const std::string a = guest(), b = guest();
    EXPECT_NE(a, b);
    EXPECT_EQ(Get(server, "api/1.0/auth/load-guest-user?gmt=" + a)["user"].value("gmt", ""), a);

    const auto login = [&](const std::string& email, const std::string& password) {
        return Get(server, "login?email=" + email + "&password=" + password);
    };
    const auto first = login("one%40example.org", "secret-one");
    ASSERT_EQ(first.value("status", ""), "ok");
    const std::string gmt = first.value("uuid", "");
    EXPECT_NE(gmt, "G-LOCAL-1001");
    const auto other = login("two%40example.org", "secret-two");
    EXPECT_NE(other.value("uuid", ""), gmt);
    EXPECT_EQ(login("ONE%40example.org", "secret-one").value("uuid", ""), gmt);
    const auto wrong = login("one%40example.org", "secret-two");
    EXPECT_EQ(wrong.value("status", ""), "bad");
    EXPECT_EQ(wrong["errors"][0].value("name", ""), "password");
    EXPECT_FALSE(wrong.contains("uuid"));

    // A registration's account: taken at the mini-registration, its e-mail then refused.
    const auto made =
        Get(server, "mini-register?email=three%40example.org&password=p3&confirmEmail=x&confirmPassword=p3");
    EXPECT_EQ(made.value("status", ""), "ok");
    EXPECT_EQ(login("three%40example.org", "p3").value("uuid", "x"), made.value("uuid", ""));
    EXPECT_EQ(Get(server, "mini-register?email=one%40example.org&password=p")["errors"][0].value("name", ""),
              "emailAccountExists");
    // The registration page's gmt becomes the account of the e-mail its player signs in with.
    Get(server, "api/1.0/auth/load-email-user?gmt=G-PAGE-1");
    EXPECT_EQ(Get(server, "login?email=four%40example.org&password=p4&gmt=G-PAGE-1").value("uuid", ""),
              "G-PAGE-1");

    // A balance is the account's own.
    ASSERT_EQ(Balance(server, gmt), 12500);
    Get(server, "api/2.0/user/share-link?gmt=" + gmt);
    EXPECT_GT(Balance(server, gmt), Balance(server, other.value("uuid", "")));

    server.Stop();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("secret-one"), std::string::npos) << entry.path();
    }
}

// The database file: one that is not a database is set aside under a name that replaces nothing,
// a state file of the earlier JSON format is imported, and a path that cannot be opened is an error.
TEST_F(PlayerStoreTest, TheStateFileIsSetAsideImportedOrRefusedAndNothingIsReplaced) {
    // A folder and a file already hold the names a corrupt file is set aside as.
    std::filesystem::create_directories(stateFile + ".corrupt/kept");
    std::ofstream(stateFile + ".corrupt.1") << "older";
    std::ofstream(stateFile) << "not a database at all";
    {
        PlayerState state;
        bool failed = true;
        EXPECT_NE(state.SetFile(stateFile, &failed).find(stateFile + ".corrupt.2"), std::string::npos);
        EXPECT_FALSE(failed);
    }
    EXPECT_TRUE(std::filesystem::is_directory(stateFile + ".corrupt/kept"));
    std::ifstream older(stateFile + ".corrupt.1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older");
    EXPECT_TRUE(std::filesystem::exists(stateFile + ".corrupt.2"));

    const std::string earlier = (folder / "earlier.json").string();
    std::map<std::string, PlayerState::Player> players;
    players["G-1"].tokens = 4200;
    players["G-1"].promoKeys.insert("K");
    std::ofstream(earlier) << PlayerState::Serialize(players);
    {
        PlayerState state;
        EXPECT_NE(state.SetFile(earlier).find("imported"), std::string::npos);
        EXPECT_EQ(state.Find("G-1").tokens, 4200);
        EXPECT_EQ(state.Find("G-1").promoKeys.count("K"), 1u);
        EXPECT_FALSE(state.CreditOnce("G-1", "promo/K", 10, NOW)) << "a key credited before the import";
    }
    PlayerState reopened;
    EXPECT_EQ(reopened.SetFile(earlier), "");
    EXPECT_EQ(reopened.Find("G-1").tokens, 4200);

    bool failed = false;
    PlayerState missing;
    missing.SetFile((folder / "no-such-folder" / "players.db").string(), &failed);
    EXPECT_TRUE(failed);
}

// What a play may send: a power number outside its picker's range is refused, and a keno card
// played already, or a 17th of a contest, gets the numbers-played error and is not kept.
TEST_F(PlayerStoreTest, OutOfRangePowerNumbersAndExtraKenoCardsAreRefused) {
    GameServer server;
    StartServer(server, stateFile);
    const std::string gmt = "&gmt=G-PLAYS";
    ASSERT_GT(Balance(server, "G-PLAYS"), 0);
    Get(server, "api/2.0/lotto/load-lobby?cb=1" + gmt);
    Get(server, "api/2.0/lotto/load-tile?id=2003" + gmt);
    for (const char* number : {"999", "0", "21"})
        EXPECT_NE(
            Get(server, std::string("api/2.0/lotto/play-tile?tileId=2003&secondaryPicks=") + number + gmt)
                .value("errorCode", 0),
            0)
            << number;
    EXPECT_EQ(
        Get(server, "api/2.0/lotto/play-tile?tileId=2003&secondaryPicks=20" + gmt).value("errorCode", -1), 0);

    const auto card = [&](const std::string& picks) {
        return Get(server, "api/1.0/keno/play-card?kenoCardPicks=" + picks + gmt).value("errorCode", -1);
    };
    EXPECT_EQ(card("1%2C2%2C3"), 0);
    EXPECT_EQ(card("3%2C2%2C1"), PlayerState::KENO_NUMBERS_PLAYED);
    for (int i = 2; i <= 16; ++i)
        EXPECT_EQ(card(std::to_string(i * 4) + "%2C1"), 0) << i;
    EXPECT_EQ(card("79%2C80"), PlayerState::KENO_NUMBERS_PLAYED);
    const int64_t contest = PlayerState::ContestOf(NOW);
    EXPECT_EQ(server.State().KenoCards("G-PLAYS", contest).size(), 16u);
}
