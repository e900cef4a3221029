#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/Endpoint.h"
#include "devserver/GameServer.h"
#include "devserver/Server.h"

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
        if (e.protocol == Protocol::V1) {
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
        auto doc = Read(entry.path());
        ASSERT_TRUE(doc.is_object());
        EXPECT_TRUE(endpoint->protocol == Protocol::V1 ? doc.contains("status") : doc.contains("errorCode"));
    }
    EXPECT_GT(files, Endpoints().size());
}

}  // namespace
