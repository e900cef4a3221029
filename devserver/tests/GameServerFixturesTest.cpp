#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/Endpoint.h"
#include "devserver/GameServer.h"
#include "devserver/Server.h"
#include "engine/graphics/Texture2D.h"
#include "shell/deeplink/DeeplinkController.h"

namespace {

using Vexlo::DevServer::Endpoints;
using Vexlo::DevServer::Protocol;

nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str(), nullptr, false);
}

TEST(GameServerFixturesTest, EveryEndpointHasAPlainAnswerInItsEnvelope) {
    const std::filesystem::path root = Vexlo::DevServer::Server::DefaultFixtureFolder();
    std::set<std::string> paths;
    for (const auto& e : Endpoints()) {
        SCOPED_TRACE(e.path);
        EXPECT_TRUE(paths.insert(e.path).second) << "listed twice";
        if (e.live) continue;
        auto doc = Read(root / (e.path + ".json"));
        ASSERT_TRUE(doc.is_object());
        if (e.ownEnvelope) {
            EXPECT_TRUE(doc.contains("success"));
        } else if (e.protocol == Protocol::V1) {
            EXPECT_EQ(doc["status"], "ok");
        } else {
            EXPECT_EQ(doc.value("errorCode", -1), 0);
        }
    }
}

TEST(GameServerFixturesTest, EveryCaseFileBelongsToAnEndpointAndIsAnEnvelope) {
    const std::filesystem::path root = Vexlo::DevServer::Server::DefaultFixtureFolder();
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::string rel = std::filesystem::relative(entry.path(), root).string();
        // The media files are served as they are, not as answers of an endpoint.
        if (rel.rfind(Vexlo::DevServer::GameServer::MEDIA_PATH, 0) == 0) continue;
        rel = rel.substr(0, rel.size() - 5);
        const auto dot = rel.rfind('.');
        const std::string path =
            dot == std::string::npos || rel.find('/', dot) != std::string::npos ? rel : rel.substr(0, dot);
        SCOPED_TRACE(rel);
        const Vexlo::DevServer::Endpoint* endpoint = nullptr;
        for (const auto& e : Endpoints())
            if (e.path == path || e.path == rel) endpoint = &e;
        ASSERT_TRUE(endpoint);
        if (endpoint->ownEnvelope) continue;
        auto doc = Read(entry.path());
        ASSERT_TRUE(doc.is_object());
        EXPECT_TRUE(endpoint->protocol == Protocol::V1 ? doc.contains("status") : doc.contains("errorCode"));
    }
    EXPECT_GT(files, Endpoints().size());
}

// A main tile's slot may be of any size (the layout record and the day-parting filter decide which
// tile lands where), so every lobby answer gives each main tile a picture for every size, each a
// picture the local server has; a sidebar tile shows its icon.
TEST(GameServerFixturesTest, EveryLobbyTileHasAPictureForEverySizeItCanTake) {
    const std::filesystem::path root = Vexlo::DevServer::Server::DefaultFixtureFolder();
    const std::filesystem::path media = Vexlo::DevServer::GameServer::DefaultMediaFolder();
    const std::string server = "{server}media/";
    size_t answers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "api/2.0/lotto")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("load-lobby.", 0) != 0) continue;
        ++answers;
        SCOPED_TRACE(name);
        const auto doc = Read(entry.path());
        ASSERT_TRUE(doc.is_object());
        const auto picture = [&](const nlohmann::json& tile, const char* key) {
            SCOPED_TRACE(tile.value("name", "?") + " " + key);
            const std::string url = tile.value(key, "");
            ASSERT_EQ(url.rfind(server, 0), 0u) << "\"" << url << "\"";
            std::ifstream in(media / url.substr(server.size()), std::ios::binary);
            ASSERT_TRUE(in) << url;
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
            Engine::Texture2D texture(1, 1);
            EXPECT_TRUE(texture.LoadImage(bytes)) << url;
        };
        ASSERT_FALSE(doc["mainTiles"].empty());
        for (const auto& tile : doc["mainTiles"])
            for (const char* key : {"imagePath1x1", "imagePath2x1", "imagePath2x2", "logoImagePath"})
                picture(tile, key);
        for (const auto& tile : doc["sidebarTiles"])
            for (const char* key : {"iconPath", "logoImagePath"})
                picture(tile, key);
    }
    EXPECT_GE(answers, 2u);
}

// Every answer file of the server (the media files left out), with its path below the folder.
std::vector<std::pair<std::string, nlohmann::json>> EveryAnswer() {
    const std::filesystem::path root = Vexlo::DevServer::Server::DefaultFixtureFolder();
    std::vector<std::pair<std::string, nlohmann::json>> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        const std::string rel = std::filesystem::relative(entry.path(), root).string();
        if (rel.rfind(Vexlo::DevServer::GameServer::MEDIA_PATH, 0) == 0) continue;
        out.emplace_back(rel, Read(entry.path()));
    }
    return out;
}

// Calls the visitor on every value of the document with the key it sits under (a list's items
// under the list's key).
template <typename Visit>
void Walk(const nlohmann::json& value, const std::string& key, const Visit& visit) {
    visit(key, value);
    if (value.is_object())
        for (const auto& [k, v] : value.items())
            Walk(v, k, visit);
    else if (value.is_array())
        for (const auto& v : value)
            Walk(v, key, visit);
}

int64_t TokenPrizes(const nlohmann::json& prizes) {
    int64_t tokens = 0;
    for (const auto& prize : prizes)
        if (prize.value("prizeType", nlohmann::json::object()).value("name", "") == "tokens")
            tokens += prize.value("prizeValue", int64_t{0});
    return tokens;
}

// A date written as a fixed moment goes stale as the clock moves on: every moment of an answer is
// relative to the server's clock ({now...}, {draw...}, {eastern...}).
TEST(GameServerFixturesTest, EveryDateFollowsTheServersClock) {
    const std::regex written(R"([0-9]{1,2}/[0-9]{1,2}/(19|20)[0-9]{2})");
    size_t relative = 0;
    for (const auto& [file, doc] : EveryAnswer()) {
        SCOPED_TRACE(file);
        Walk(doc, "", [&](const std::string& key, const nlohmann::json& value) {
            // Epoch milliseconds between 2000 and 2100.
            const bool epoch = value.is_number_integer() && value.get<int64_t>() >= 946684800000 &&
                               value.get<int64_t>() < 4102444800000;
            EXPECT_FALSE(epoch) << key << ": " << value;
            if (!value.is_string()) return;
            const std::string text = value.get<std::string>();
            EXPECT_FALSE(std::regex_search(text, written)) << key << ": " << text;
            if (text.rfind("{now", 0) == 0 || text.rfind("{draw-", 0) == 0 || text.rfind("{eastern", 0) == 0)
                ++relative;
        });
    }
    EXPECT_GT(relative, 50u);
}

// A game pays what it shows: a board's winning pay-table lines, a match-number card's matched cells
// and a keno bonus game's prize are the tokens of its prizes.
TEST(GameServerFixturesTest, AGamesRewardIsThePrizeItShows) {
    size_t games = 0;
    for (const auto& [file, doc] : EveryAnswer()) {
        SCOPED_TRACE(file);
        Walk(doc, "", [&](const std::string& key, const nlohmann::json& game) {
            if (!game.is_object() || !game.contains("prizes") || !game["prizes"].is_array()) return;
            const int64_t reward = TokenPrizes(game["prizes"]);
            if (game.contains("payTable") && game["payTable"].is_array()) {
                int64_t shown = 0;
                for (const char* card : {"card", "cardOne", "cardTwo"}) {
                    if (!game.contains(card)) continue;
                    const std::string line = game[card].value("payTable", "");
                    for (const auto& entry : game["payTable"])
                        if (entry.value("name", "") == line) {
                            EXPECT_EQ(entry.value("prizeType", ""), "Token")
                                << line << " pays cash for tokens";
                            shown += entry.value("amount", int64_t{0});
                        }
                }
                EXPECT_EQ(reward, shown) << key;
                ++games;
            } else if (game.contains("board") && game["board"].contains("squares")) {
                int64_t shown = 0;
                for (const auto& square : game["board"]["squares"])
                    if (square.value("matched", false) && square.value("prizeValueType", "") == "tokens")
                        shown += square.value("prizeValue", int64_t{0});
                EXPECT_EQ(reward, shown) << key;
                ++games;
            } else if (game.contains("prize") && game["prize"].is_object()) {
                // The card shows the prize's matches; token prizes beside it would pay more.
                EXPECT_EQ(reward, 0) << key << " shows " << game["prize"].value("prizeValue", int64_t{0});
                ++games;
            }
        });
    }
    EXPECT_GE(games, 7u);
}

// Every lobby tile does what its action says: a deep link goes to a location the app handles.
TEST(GameServerFixturesTest, EveryDeepLinkTileGoesToALocationTheAppHandles) {
    const Vexlo::Lotto::Deeplink::DeeplinkController router;
    size_t links = 0;
    for (const auto& [file, doc] : EveryAnswer()) {
        if (file.find("load-lobby.") == std::string::npos) continue;
        SCOPED_TRACE(file);
        for (const char* list : {"mainTiles", "sidebarTiles"})
            for (const auto& tile : doc.value(list, nlohmann::json::array())) {
                if (tile.value("actionType", "") != "deeplink") continue;
                ++links;
                EXPECT_TRUE(router.HandlesLocation(tile.value("deeplinkLocation", "")))
                    << tile.value("name", "") << ": \"" << tile.value("deeplinkLocation", "") << "\"";
            }
    }
    EXPECT_GE(links, 4u);
}

// The configuration's rank page is a page of the local server.
// Every picture and page of the server's media that an answer names is served; every keno and lotto
// card names its rules and facts pages.
TEST(GameServerFixturesTest, EveryAddressOfTheServerThatAnAnswerNamesIsServed) {
    Vexlo::DevServer::GameServer local;
    ASSERT_TRUE(local.Start());
    httplib::Client client("127.0.0.1", local.Http().Port());
    const std::string server = "{server}";
    const std::string media = server + Vexlo::DevServer::GameServer::MEDIA_PATH;
    std::set<std::string> addresses;
    size_t cards = 0;
    for (const auto& [file, doc] : EveryAnswer()) {
        SCOPED_TRACE(file);
        Walk(doc, "", [&](const std::string& key, const nlohmann::json& value) {
            if (value.is_string() && value.get<std::string>().rfind(media, 0) == 0)
                addresses.insert(value.get<std::string>().substr(server.size()));
            if (!value.is_object()) return;
            const auto type = value.value("type", nlohmann::json());
            const nlohmann::json* card = type == "kenoCard" ? &value : nullptr;
            if (type == "lottoCard" && value.contains("gameData")) card = &value["gameData"];
            if (!card) return;
            ++cards;
            EXPECT_EQ(card->value("rulesUrl", ""), server + "media/rules.html") << key;
            EXPECT_EQ(card->value("factsUrl", ""), server + "media/facts.html") << key;
        });
    }
    EXPECT_GT(cards, 5u);
    EXPECT_GT(addresses.size(), 20u);
    for (const auto& address : addresses) {
        const auto got = client.Get(("/" + address).c_str());
        ASSERT_TRUE(got) << address;
        EXPECT_EQ(got->status, 200) << address;
    }
}

TEST(GameServerFixturesTest, TheRankPageOfTheConfigurationIsServed) {
    const auto config = Read(std::filesystem::path(Vexlo::DevServer::Server::DefaultFixtureFolder()) /
                             "api/1.0/app/config.json");
    const std::string url = config["appConfigs"]["config"].value("VexloRewardsURL", "");
    const std::string server = "{server}";
    ASSERT_EQ(url.rfind(server, 0), 0u) << url;
    Vexlo::DevServer::GameServer local;
    ASSERT_TRUE(local.Start());
    httplib::Client client("127.0.0.1", local.Http().Port());
    const auto got = client.Get(("/" + url.substr(server.size()) + "&gmt=G-1").c_str());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->get_header_value("Content-Type").rfind("text/html", 0), 0u);
    EXPECT_NE(got->body.find("<html"), std::string::npos);
}

}  // namespace
