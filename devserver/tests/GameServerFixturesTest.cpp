#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/Endpoint.h"
#include "devserver/GameServer.h"
#include "devserver/Server.h"
#include "engine/graphics/Texture2D.h"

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

}  // namespace
