/*
 * Checks over real HTTP which files a game server hands out under /bundles/ and /media/, and which
 * paths get a 404. Every test starts with a new temporary bundle folder and a server already
 * running on it. The bundle requests are answered from that folder, while the media requests rely
 * on the fixtures in the source tree. Each request uses its own client, and a test first asserts
 * that an answer arrived before it looks at the status, so a dropped connection does not pass for
 * a refusal.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "devserver/GameServer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"

using Vexlo::DevServer::GameServer;

namespace {

class BundleRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The zero byte and the 255 reveal a server that treats a bundle as text or cuts it at the
        // first zero.
        Engine::Testing::WriteFile(dir.str() + "/ANDROID/LibraryA_Package1X_ANDROID_3.bundle",
                                   {'P', 'K', 0, 255});
        Engine::Testing::WriteFile(dir.str() + "/secret.txt", Engine::Testing::BytesOf("no"));
        // A link inside the folder that leads out of it.
        std::filesystem::create_directory_symlink("/etc", dir.path() / "out");
        // This is dir itself, spelled with a "..". Compared as plain text, the path of a bundle
        // would not begin with this folder, so the server has to resolve both before it can tell
        // inside from outside.
        server.SetBundleFolder(dir.str() + "/ANDROID/..");
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override { server.Stop(); }

    // The client is destroyed on return, so its connection is gone before TearDown stops the
    // server.
    httplib::Result Get(const std::string& target) {
        httplib::Client client("127.0.0.1", server.Http().Port());
        return client.Get(target.c_str());
    }

    // Declared before server, so it is destroyed after it.
    Engine::Testing::TempDir dir;
    GameServer server;
};

}  // namespace

TEST_F(BundleRouteTest, ServesTheFilesOfTheBundleFolderAndNothingOutside) {
    auto got = Get("/bundles/ANDROID/LibraryA_Package1X_ANDROID_3.bundle");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    // The length is explicit because a string built from the literal alone would end at the zero,
    // after "PK".
    EXPECT_EQ(got->body, std::string("PK\0\xff", 4));
    EXPECT_EQ(got->get_header_value("Content-Type"), "application/octet-stream");
    EXPECT_EQ(server.Http().CountOn("/bundles/ANDROID/LibraryA_Package1X_ANDROID_3.bundle"), 1u);

    // Besides a missing file and plain folders, these try to leave the folder. After "/bundles/",
    // "//etc/passwd" leaves an absolute path, %2F and %2E hide a slash and a dot, and "out" is the
    // link made in SetUp. The encoded path to secret.txt resolves to an existing file within the
    // folder and is still expected to give 404.
    for (const char* path :
         {"/bundles/ANDROID/LibraryA_Package1X_ANDROID_4.bundle", "/bundles/ANDROID/../../x", "/bundles/",
          "/bundles/ANDROID", "/bundles//etc/passwd", "/bundles/%2Fetc%2Fpasswd", "/bundles///etc/passwd",
          "/bundles/ANDROID/%2E%2E/secret.txt", "/bundles/out/passwd"}) {
        auto missing = Get(path);
        ASSERT_TRUE(missing) << path;
        EXPECT_EQ(missing->status, 404) << path;
    }
}

TEST_F(BundleRouteTest, ByDefaultTheBuildsPackedBundlesAreServed) {
    EXPECT_EQ(GameServer::DefaultBundleFolder(), std::string(VEXLO_BINARY_DIR) + "/bundles");
    // A new server is needed here, as SetUp has already changed the folder of the fixture's own.
    EXPECT_EQ(GameServer().BundleFolder(), GameServer::DefaultBundleFolder());
}

TEST_F(BundleRouteTest, TheMediaFilesAreRealPicturesTypedByTheirExtension) {
    EXPECT_EQ(GameServer::DefaultMediaFolder(), std::string(VEXLO_SOURCE_DIR) + "/devserver/fixtures/media");
    struct Case {
        const char* path;
        const char* type;
        int width, height;  // 0: no picture
    };
    // The two logo.png files differ in size, 6x3 and 5x7, so a lookup by file name alone would
    // fail. notimage.png keeps the type of its extension although it does not decode.
    for (const Case c :
         {Case{"/media/tiles/tile.png", "image/png", 12, 8},
          Case{"/media/banners/banner.jpg", "image/jpeg", 20, 10},
          Case{"/media/a/logo.png", "image/png", 6, 3}, Case{"/media/b/logo.png", "image/png", 5, 7},
          Case{"/media/slots/reels.png", "image/png", 64, 32},
          Case{"/media/slots/reels.json", "application/json", 0, 0},
          Case{"/media/broken/notimage.png", "image/png", 0, 0}}) {
        SCOPED_TRACE(c.path);
        auto got = Get(c.path);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, 200);
        EXPECT_EQ(got->get_header_value("Content-Type"), c.type);
        Engine::Texture2D texture(1, 1);
        EXPECT_EQ(texture.LoadImage(std::vector<uint8_t>(got->body.begin(), got->body.end())), c.width > 0);
        if (c.width) {
            EXPECT_EQ(texture.width(), c.width);
            EXPECT_EQ(texture.height(), c.height);
        }
    }
    // "/media/../login.json" points at the parent of the media folder, where the answer fixtures
    // lie.
    for (const char* path : {"/media/tiles/none.png", "/media/../login.json", "/media/", "/media/tiles",
                             "/media//etc/hostname", "/media/%2Fetc%2Fhostname", "/media//etc/passwd"}) {
        auto missing = Get(path);
        ASSERT_TRUE(missing) << path;
        EXPECT_EQ(missing->status, 404) << path;
    }
}

// A 404 of either folder names no part of the path, however long or whatever it holds.
TEST_F(BundleRouteTest, AMissingFileIsAnsweredWithoutEchoingThePath) {
    struct Case {
        std::string path;
        std::string part;  // of the path, which the answer must not hold
        const char* body;
    };
    // A name of 4000 characters is longer than common file systems allow, so the lookup itself
    // fails, and that too must end as a plain 404.
    const Case cases[] = {
        {"/bundles//etc/passwd", "passwd", "no bundle"},
        {"/bundles/" + std::string(4000, 'a'), "aaaa", "no bundle"},
        {"/bundles/ANDROID/none.bundle", "none", "no bundle"},
        {"/media/G-LOCAL-1001/a%40b.c.png", "G-LOCAL-1001", "no media"},
        {"/media/tiles/none.png", "none", "no media"},
        {"/media/" + std::string(4000, 'b'), "bbbb", "no media"},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters to keep the long paths out of a failure message.
        SCOPED_TRACE(c.path.substr(0, 40));
        auto missing = Get(c.path);
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404);
        EXPECT_EQ(missing->body.find(c.part), std::string::npos);
        EXPECT_EQ(missing->body, c.body);
    }
}
