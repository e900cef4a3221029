#include <gtest/gtest.h>
#include <httplib.h>

#include "devserver/GameServer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"

using Vexlo::DevServer::GameServer;

namespace {

class BundleRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Testing::WriteFile(dir.str() + "/ANDROID/LibraryA_Package1X_ANDROID_3.bundle",
                                   {'P', 'K', 0, 255});
        Engine::Testing::WriteFile(dir.str() + "/secret.txt", Engine::Testing::BytesOf("no"));
        server.SetBundleFolder(dir.str() + "/ANDROID/..");
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override { server.Stop(); }

    httplib::Result Get(const std::string& target) {
        httplib::Client client("127.0.0.1", server.Http().Port());
        return client.Get(target.c_str());
    }

    Engine::Testing::TempDir dir;
    GameServer server;
};

}  // namespace

TEST_F(BundleRouteTest, ServesTheFilesOfTheBundleFolderAndNothingOutside) {
    auto got = Get("/bundles/ANDROID/LibraryA_Package1X_ANDROID_3.bundle");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, std::string("PK\0\xff", 4));
    EXPECT_EQ(got->get_header_value("Content-Type"), "application/octet-stream");
    EXPECT_EQ(server.Http().CountOn("/bundles/ANDROID/LibraryA_Package1X_ANDROID_3.bundle"), 1u);

    for (const char* path : {"/bundles/ANDROID/LibraryA_Package1X_ANDROID_4.bundle",
                             "/bundles/ANDROID/../../x", "/bundles/", "/bundles/ANDROID"}) {
        auto missing = Get(path);
        ASSERT_TRUE(missing) << path;
        EXPECT_EQ(missing->status, 404) << path;
    }
}

TEST_F(BundleRouteTest, ByDefaultTheBuildsPackedBundlesAreServed) {
    EXPECT_EQ(GameServer::DefaultBundleFolder(), std::string(VEXLO_BINARY_DIR) + "/bundles");
    EXPECT_EQ(GameServer().BundleFolder(), GameServer::DefaultBundleFolder());
}
