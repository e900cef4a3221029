/*
 * Checks the fetches that store their files under an ID made from the URL, folder and query
 * included: frame maps, screen images and the main-menu image, and also the sprite sheet that
 * joins an image with a frame map. The helpers start a command, wait for it and return what it
 * brought, and Describe turns that into a short text, so that different kinds of result fit into
 * one table of cases. The server's list of requests shows whether an answer was downloaded or came
 * from memory or disk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/caching/GetCachedJSONCommand.h"
#include "assets/caching/GetCachedSpriteSheetCommand.h"
#include "assets/caching/GetMainMenuImageCommand.h"
#include "assets/caching/GetURLImageCommand.h"
#include "assets/caching/tests/MediaTestSupport.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"

using namespace MediaTesting;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Command::CachedFileFetchCommand;
using Vexlo::Lotto::Command::GetCachedJSONCommand;
using Vexlo::Lotto::Command::GetCachedSpriteSheetCommand;
using Vexlo::Lotto::Command::GetMainMenuImageCommand;
using Vexlo::Lotto::Command::GetURLImageCommand;
using Vexlo::Lotto::Data::CachedImageVO;
using Vexlo::Lotto::Data::CachedJsonVO;
using Vexlo::Lotto::Data::CachedSpriteSheetVO;

namespace {

constexpr const char* UI_IMAGES = CachingConstants::CACHE_GROUP_UI_IMAGES;

class KeyedFetchTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // Two frame maps of one file name in two folders.
        for (const char* folder : {"x", "y"})
            server.Http().Route(
                std::string("/media/") + folder + "/frames.json",
                [folder](const Vexlo::DevServer::ReceivedRequest&) {
                    // The only sprite is named after its folder, so the name "x" or "y" in a
                    // result tells which of the two files was served.
                    return Answer::Json(std::string(R"({"frames": {")") + folder +
                                        R"(": {"frame": {"x": 1, "y": 2, "w": 3, "h": 4}}}})");
                });
    }

    // The count of completions is optional; callers that pass nothing only want the record.
    std::shared_ptr<CachedJsonVO> FetchJson(const std::string& url, int* completions = nullptr) {
        auto record = Make<CachedJsonVO>(url, GROUP);
        auto done = Start(Make<GetCachedJSONCommand>(record));
        Await(done);
        if (completions) *completions = *done;
        return record;
    }
    // The image a screen-image fetch of the URL brings, the command disposed afterwards.
    std::shared_ptr<Engine::Texture2D> FetchURLImage(const std::shared_ptr<GetURLImageCommand>& command) {
        auto done = Start(command);
        Await(done);
        EXPECT_EQ(*done, 1);
        // Taken before Dispose, which clears the command's Image; the local pointer keeps the
        // texture alive for the caller.
        auto image = command->Image;
        command->Dispose();
        return image;
    }
    // Replaces the app's whole data with an object that holds just these two settings. A URL of
    // nullopt stands for a setting that is absent, which is a different case from an empty one.
    void ConfigureMainMenu(bool enabled, std::optional<std::string> url) {
        auto app = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->Config->IsMainMenuDynamicImageEnabled = enabled;
        app->Config->MainMenuDynamicImageURL = std::move(url);
        AppContent::Instance()->AppData = app;
    }
    // A short text of what a fetch brought, to tell two results apart.
    static std::string Describe(const std::shared_ptr<Engine::Texture2D>& image) {
        return image ? std::to_string(image->width()) + "x" + std::to_string(image->height()) : "none";
    }
    // Joins the sprite names without a separator, in the order in which the container yields them.
    static std::string Describe(const std::shared_ptr<CachedJsonVO>& record) {
        if (!record->Json) return "none";
        std::string names;
        for (const auto& [name, sprite] : record->Json->Sprites)
            names += name;
        return names;
    }
};

}  // namespace

TEST_F(KeyedFetchTest, AFrameMapIsReadFromItsFramesAndAnsweredFromMemoryNext) {
    auto first = FetchJson(URL("slots/reels.json"));
    ASSERT_TRUE(first->Json);
    ASSERT_EQ(first->Json->Sprites.size(), 3u);
    const auto& bell = first->Json->Sprites.At("bell")->Frame;
    EXPECT_EQ(std::vector<int32_t>({bell->X, bell->Y, bell->W, bell->H}),
              std::vector<int32_t>({32, 0, 32, 16}));
    EXPECT_EQ(first->CacheID, CachedFileFetchCommand::CacheIDForURL(URL("slots/reels.json")));
    // A bare file name would make the reels.json of two folders share one cache entry.
    EXPECT_NE(first->CacheID, "reels.json");
    EXPECT_TRUE(Memory()->IsJSONInMemory(GROUP, first->CacheID));

    auto second = Make<CachedJsonVO>(URL("slots/reels.json"), GROUP);
    auto done = Start(Make<GetCachedJSONCommand>(second));
    // Memory answers inside Start with the very same frame map, while the completion still waits
    // for the next frame.
    EXPECT_EQ(second->Json, first->Json);
    EXPECT_EQ(*done, 0);
    Frames(1, 0);
    EXPECT_EQ(*done, 1);

    // With memory wiped and the app restarted only the file on disk is left, and the request count
    // of 1 below proves that it was used.
    Memory()->WipeMemory();
    Restart();
    auto third = FetchJson(URL("slots/reels.json"));
    ASSERT_TRUE(third->Json);
    EXPECT_EQ(third->Json->Sprites.size(), 3u);
    EXPECT_EQ(Requests("slots/reels.json"), 1u);
}

TEST_F(KeyedFetchTest, URLsThatShareAFileNameInOtherFoldersOrQueriesKeepTheirOwnFiles) {
    // fetch runs one kind of command on a URL and describes the result; first and second are the
    // descriptions expected for the two paths.
    struct Case {
        const char* name;
        std::function<std::string(const std::string& url)> fetch;
        std::string firstPath, secondPath, first, second;
    };
    // logo.png measures 6x3 in folder a and 5x7 in folder b, so a mix-up shows in the size. The
    // two query URLs bring the same 5x7 picture, and there only the request count can reveal one.
    const std::vector<Case> cases = {
        {"frame map", [this](const std::string& url) { return Describe(FetchJson(url)); }, "x/frames.json",
         "y/frames.json", "x", "y"},
        {"screen image",
         [this](const std::string& url) { return Describe(FetchURLImage(Make<GetURLImageCommand>(url))); },
         "a/logo.png", "b/logo.png", "6x3", "5x7"},
        {"main-menu image",
         [this](const std::string& url) {
             ConfigureMainMenu(true, url);
             return Describe(FetchURLImage(Make<GetMainMenuImageCommand>()));
         },
         "a/logo.png?v=1", "b/logo.png?v=1", "6x3", "5x7"},
        {"query",
         [this](const std::string& url) { return Describe(FetchURLImage(Make<GetURLImageCommand>(url))); },
         "b/logo.png?v=2", "b/logo.png?v=3", "5x7", "5x7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count below covers one case only. No URL appears in two cases, so none of them finds
        // its file cached by an earlier one.
        server.Http().ClearReceived();
        EXPECT_EQ(c.fetch(URL(c.firstPath)), c.first);
        Settle();
        EXPECT_EQ(c.fetch(URL(c.secondPath)), c.second);
        EXPECT_EQ(server.Http().Received().size(), 2u)
            << "the second URL was answered from the first one's file";
        // Each is on disk under its own URL now.
        Memory()->WipeMemory();
        Settle();
        EXPECT_EQ(c.fetch(URL(c.firstPath)), c.first);
        // Still two: the third fetch found the first URL's own file on disk, not overwritten by
        // the second.
        EXPECT_EQ(server.Http().Received().size(), 2u);
    }
}

TEST_F(KeyedFetchTest, AScreenImageComesFromTheDiskInTheNextRunAndStaysUntilDisposed) {
    auto command = Make<GetURLImageCommand>(URL("banners/banner.jpg"));
    // Index belongs to the caller; the fetch has to leave it as it was set.
    command->Index = 7;
    auto done = Start(command);
    Await(done);
    // Two more frames, so that a command that disposed itself on completion would have lost its
    // image by now.
    Frames(2, 0);
    ASSERT_TRUE(command->Image);  // still readable after completion
    EXPECT_EQ(command->Index, 7);
    EXPECT_EQ(command->Image->width(), 20);
    command->Dispose();
    EXPECT_FALSE(command->Image);

    Restart();
    EXPECT_EQ(Describe(FetchURLImage(Make<GetURLImageCommand>(URL("banners/banner.jpg")))), "20x10");
    EXPECT_EQ(Requests("banners/banner.jpg"), 1u);
    EXPECT_TRUE(
        Cache()->IsFileInCache(UI_IMAGES, CachedFileFetchCommand::CacheIDForURL(URL("banners/banner.jpg"))));
}

TEST_F(KeyedFetchTest, TheMainMenuImageFetchesNothingUnlessTurnedOnWithAURL) {
    struct Case {
        const char* name;
        bool configured, enabled;
        std::optional<std::string> url;
    };
    // The case that is turned off names a picture the server really has, so only the switch can
    // hold the request back.
    for (const Case& c : {Case{"no configuration", false, false, std::nullopt},
                          Case{"turned off", true, false, URL("tiles/tile.png")},
                          Case{"no URL", true, true, std::nullopt}, Case{"empty URL", true, true, ""}}) {
        SCOPED_TRACE(c.name);
        // AppContent is shared, so without this reset the first case could see data set elsewhere
        // and each later one that of the case before it.
        AppContent::Instance()->AppData.reset();
        if (c.configured) ConfigureMainMenu(c.enabled, c.url);
        auto command = Make<GetMainMenuImageCommand>();
        auto done = Start(command);
        // With nothing to fetch the command completes inside Start, and the frames that follow
        // must not bring a second completion.
        EXPECT_EQ(*done, 1);
        Frames(3, 0);
        EXPECT_EQ(*done, 1);
        EXPECT_FALSE(command->Image);
        command->Dispose();
    }
    EXPECT_TRUE(server.Http().Received().empty());
}

TEST_F(KeyedFetchTest, TextThatIsNoFrameMapLeavesJsonNoneAndIsNotCached) {
    // An answer that arrives without an error but holds HTML, as opposed to the missing file in
    // the second case. Both must leave the record without a frame map.
    server.Http().Route("/media/z/frames.json", [](const Vexlo::DevServer::ReceivedRequest&) {
        return Answer::Text("<html>moved</html>", "text/html");
    });
    for (const char* path : {"z/frames.json", "slots/missing.json"}) {
        SCOPED_TRACE(path);
        int completions = 0;
        auto record = FetchJson(URL(path), &completions);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(record->Json);
        Settle();
        EXPECT_FALSE(Memory()->IsJSONInMemory(GROUP, record->CacheID));
        // Text that cannot be read as a frame map must not reach the disk, or later fetches would
        // find it there instead of asking the server.
        EXPECT_FALSE(Cache()->IsFileInCache(GROUP, record->CacheID));
    }
}

TEST_F(KeyedFetchTest, AFrameMapFetchDisposedWhileItDownloadsDoesNoFurtherWork) {
    // The answer is held back, so the command can be disposed after the server has the request but
    // before any text arrives.
    server.Http().ScriptNext("/media/slots/reels.json",
                             Answer::Json(R"({"frames": {"a": {"frame": {"x": 0}}}})").Stall());
    auto record = Make<CachedJsonVO>(URL("slots/reels.json"), GROUP);
    auto command = Make<GetCachedJSONCommand>(record);
    auto done = Start(command);
    RunUntilNetwork([&] { return Requests("slots/reels.json") == 1; });
    command->Dispose();
    server.Http().ReleaseStalled();
    // The answer comes in only now; the record and both caches must stay untouched by it.
    Settle();
    EXPECT_EQ(*done, 0);
    EXPECT_FALSE(record->Json);
    EXPECT_FALSE(Memory()->IsJSONInMemory(GROUP, record->CacheID));
    EXPECT_FALSE(Cache()->IsFileInCache(GROUP, record->CacheID));
}

TEST_F(KeyedFetchTest, ASpriteSheetFetchFillsItsImageAndItsFrameMap) {
    // The sheet only pairs two records; each is fetched from its own URL, the picture and the
    // frame map being separate files.
    auto sheet = Make<CachedSpriteSheetVO>(Make<CachedImageVO>(URL("slots/reels.png"), GROUP),
                                           Make<CachedJsonVO>(URL("slots/reels.json"), GROUP));
    auto done = Start(Make<GetCachedSpriteSheetCommand>(sheet));
    Await(done);
    // Two fetches but one completion, and by then both halves must be filled.
    EXPECT_EQ(*done, 1);
    EXPECT_EQ(Describe(sheet->ImageVO->Image()), "64x32");
    // The three names cherry, bell and seven joined by Describe. The expected order is not
    // alphabetical, so a container that sorted its keys would fail here.
    EXPECT_EQ(Describe(sheet->JsonVO), "cherrybellseven");
}
