/*
 * Checks that images are fetched from memory first, then from disk, then from the network, with
 * the test server's request count showing which source answered. A record starts on a placeholder,
 * and GetCachedImageCommand gives it its picture; the tests then compare the image, the bindings
 * the record dispatched and what memory and disk hold. Start hands back a counter of completions
 * that Await waits on, and Settle comes before a test checks or changes the disk cache.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/caching/DownloadTextureCommand.h"
#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/NullGetCachedImageCommand.h"
#include "assets/caching/tests/MediaTestSupport.h"
#include "framework/data/BindingHelper.h"

using namespace MediaTesting;
using Vexlo::Lotto::DownloadTextureCommand;
using Vexlo::Lotto::Command::GetCachedImageCommand;
using Vexlo::Lotto::Command::NullGetCachedImageCommand;
using Vexlo::Lotto::Data::CachedImageVO;

namespace {

class ImageFetchTest : public MediaTest {
protected:
    // A record of the media file in the test's group, with the names of the bindings it dispatched.
    std::shared_ptr<CachedImageVO> Record(const std::string& mediaPath) {
        // An empty path stays an empty URL rather than becoming the address of the server's media
        // folder.
        auto record = Make<CachedImageVO>(mediaPath.empty() ? "" : URL(mediaPath), GROUP);
        record->Bindings()->OnPropertyChanged.Add(
            [this](Engine::Object*, const Tarsil::Data::BindingEventArgs& a) {
                bindings.push_back(a.PropertyName());
            });
        return record;
    }
    // Fetches the record to its end; the completions it had.
    int Fetch(const std::shared_ptr<CachedImageVO>& record) {
        auto done = Start(Make<GetCachedImageCommand>(record));
        Await(done);
        return *done;
    }

    // Shared by all records made through Record(), in the order of dispatch, so a test with
    // several cases clears it before each.
    std::vector<std::string> bindings;
};

}  // namespace

TEST_F(ImageFetchTest, AFetchTakesMemoryThenDiskThenTheNetworkAndAfterARestartTheDisk) {
    struct Case {
        const char* path;
        int width, height;
    };
    for (const Case c : {Case{"tiles/tile.png", 12, 8}, Case{"banners/banner.jpg", 20, 10}}) {
        SCOPED_TRACE(c.path);
        bindings.clear();
        auto first = Record(c.path);
        auto command = Make<GetCachedImageCommand>(first);
        auto done = Start(command);
        // The network cannot have answered yet, so the record must still show its placeholder.
        EXPECT_EQ(*done, 0);
        EXPECT_TRUE(first->IsDefaultImage());
        Await(done);
        EXPECT_EQ(*done, 1);
        ASSERT_FALSE(first->IsDefaultImage());
        EXPECT_EQ(first->Image()->width(), c.width);
        EXPECT_EQ(first->Image()->height(), c.height);
        // The record was made without a format or mipmap setting, so these are the defaults, the
        // same for the PNG and the JPEG.
        EXPECT_EQ(first->Image()->format(), Engine::TextureFormat::ARGB32);
        EXPECT_FALSE(first->Image()->mipChain());
        EXPECT_EQ(first->CacheID(), URL(c.path));
        // Exactly one dispatch: the picture is set once, with no step in between that listeners
        // would see.
        EXPECT_EQ(bindings, std::vector<std::string>{"image"});
        EXPECT_EQ(Requests(c.path), 1u);
        ASSERT_TRUE(Memory()->IsTextureInMemory(GROUP, URL(c.path)));
        EXPECT_EQ(Memory()->GetTextureFromMemory(GROUP, URL(c.path)), first->Image());

        // From memory: the same texture at once, the completion one frame later.
        auto second = Record(c.path);
        done = Start(Make<GetCachedImageCommand>(second));
        EXPECT_EQ(second->Image(), first->Image());
        EXPECT_EQ(*done, 0);
        Frames(1, 0);
        EXPECT_EQ(*done, 1);

        // From disk, once memory is wiped; and in the next run of the app.
        Memory()->WipeMemory();
        auto third = Record(c.path);
        EXPECT_EQ(Fetch(third), 1);
        // Decoded anew from the file. The first record still holds its texture, so the new one
        // cannot merely have taken over its address.
        EXPECT_NE(third->Image(), first->Image());
        EXPECT_EQ(third->Image()->width(), c.width);
        Restart();
        auto fourth = Make<CachedImageVO>(URL(c.path), GROUP);
        EXPECT_EQ(Fetch(fourth), 1);
        EXPECT_EQ(fourth->Image()->height(), c.height);
        // Four fetches, one of them in a new run, and still the single request made by the first.
        EXPECT_EQ(Requests(c.path), 1u);
    }
}

TEST_F(ImageFetchTest, WhatBringsNoPictureCompletesOnThePlaceholderAndIsNotCached) {
    // An empty URL completes inside Execute.
    auto empty = Record("");
    auto done = Start(Make<GetCachedImageCommand>(empty));
    EXPECT_EQ(*done, 1);
    EXPECT_TRUE(empty->IsDefaultImage());

    // Scripted for one request only: it fails the tile.png case at the end of the loop, and the
    // fetch after the loop gets the real picture.
    server.Http().ScriptNext("/media/tiles/tile.png", Answer::Status(500, "down"));
    // The cases fail in different ways, by an error status or by a body that gives no usable
    // picture, but must all end alike: one completion, the placeholder, and nothing in memory or
    // on disk.
    for (const char* path : {"tiles/missing.png", "broken/notimage.png", "broken/huge-size.png",
                             "broken/huffman-counts.jpg", "tiles/tile.png"}) {
        SCOPED_TRACE(path);
        bindings.clear();
        auto record = Record(path);
        EXPECT_EQ(Fetch(record), 1);
        EXPECT_TRUE(record->IsDefaultImage());
        // The image did not change, so listeners must not be told that it did.
        EXPECT_TRUE(bindings.empty());
        Settle();
        EXPECT_FALSE(Memory()->IsTextureInMemory(GROUP, URL(path)));
        EXPECT_FALSE(Cache()->IsFileInCache(GROUP, URL(path)));
    }
    // The body that was no picture is fetched again next time, not taken from the disk.
    EXPECT_EQ(Fetch(Record("broken/notimage.png")), 1);
    // One request from the loop and one from the fetch just above.
    EXPECT_EQ(Requests("broken/notimage.png"), 2u);
    // And the failed fetch did not stop the next one from working.
    auto tile = Record("tiles/tile.png");
    Fetch(tile);
    EXPECT_EQ(tile->Image()->width(), 12);
}

TEST_F(ImageFetchTest, ACorruptFileOnDiskIsNotShownNorPutIntoMemory) {
    Fetch(Record("tiles/tile.png"));
    // The downloaded file has to be on disk before it is overwritten, and memory has to be empty,
    // or the fetch would not get as far as the garbage.
    Settle();
    Memory()->WipeMemory();
    Engine::Testing::WriteFile(Cache()->GetAbsolutePathToFileInCache(GROUP, URL("tiles/tile.png")),
                               Engine::Testing::BytesOf("garbage"));
    auto record = Record("tiles/tile.png");
    EXPECT_EQ(Fetch(record), 1);
    EXPECT_TRUE(record->IsDefaultImage());
    EXPECT_FALSE(Memory()->IsTextureInMemory(GROUP, URL("tiles/tile.png")));
    // Still the request of the first fetch: an unreadable file on disk ends this fetch on the
    // placeholder and does not send it to the network.
    EXPECT_EQ(Requests("tiles/tile.png"), 1u);
}

TEST_F(ImageFetchTest, ACommandDisposedWhileItDownloadsDoesNoFurtherWork) {
    // The answer is held back until ReleaseStalled, which leaves the command in the middle of its
    // download for as long as the test needs.
    server.Http().ScriptNext("/media/tiles/tile.png",
                             Answer::Bytes(Engine::Testing::SolidPng(3, 3, 0xFF0000FF), "image/png").Stall());
    auto record = Record("tiles/tile.png");
    auto command = Make<GetCachedImageCommand>(record);
    auto done = Start(command);
    // Waits until the server has the request; disposing earlier would only test a command that had
    // not begun to download.
    RunUntilNetwork([&] { return Requests("tiles/tile.png") == 1; });
    command->Dispose();
    server.Http().ReleaseStalled();
    // Gives the late answer time to arrive, so that the checks below would catch anything the
    // disposed command still did with it.
    Settle();
    EXPECT_EQ(*done, 0);
    EXPECT_TRUE(record->IsDefaultImage());
    EXPECT_TRUE(bindings.empty());
    EXPECT_FALSE(Memory()->IsTextureInMemory(GROUP, URL("tiles/tile.png")));
    EXPECT_FALSE(Cache()->IsFileInCache(GROUP, URL("tiles/tile.png")));
}

TEST_F(ImageFetchTest, ARecordKeepsItsFormatAndMipmapsAndTheNullFetchOnlyWaitsAFrame) {
    // Format and mipmap flag belong to the record, and the fetched texture must follow them
    // instead of the defaults.
    auto record = Make<CachedImageVO>(URL("tiles/tile.png"), GROUP, Engine::TextureFormat::RGB24, true);
    Fetch(record);
    EXPECT_EQ(record->Image()->format(), Engine::TextureFormat::RGB24);
    EXPECT_TRUE(record->Image()->mipChain());

    // Has no record to fill. It completes on the next frame and not inside Execute, just as a
    // fetch answered from memory does.
    auto null = Make<NullGetCachedImageCommand>();
    auto done = Start(null);
    EXPECT_EQ(*done, 0);
    Frames(1, 0);
    EXPECT_EQ(*done, 1);
    EXPECT_EQ(Requests("tiles/tile.png"), 1u);
}

TEST_F(ImageFetchTest, TheUncachedDownloadHandsBackTheTextureOrNone) {
    struct Case {
        const char* path;
        int width;  // 0: no texture
    };
    for (const Case c : {Case{"banners/banner.jpg", 20}, Case{"tiles/missing.png", 0}}) {
        SCOPED_TRACE(c.path);
        auto command = Make<DownloadTextureCommand>(URL(c.path));
        std::shared_ptr<Engine::Texture2D> texture;
        int completions = 0;
        // The texture is taken inside the listener, so the checks do not depend on the command
        // still holding it after completion.
        command->OnComplete().Add([&] {
            ++completions;
            texture = command->Texture();
        });
        command->Execute();
        RunUntilNetwork([&] { return completions > 0; });
        EXPECT_EQ(completions, 1);
        if (c.width) {
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->width(), c.width);
        } else {
            EXPECT_FALSE(texture);
        }
    }
    Settle();
    // This command bypasses the cache: even the successful download leaves no file behind.
    EXPECT_FALSE(Cache()->IsFileInCache(CachingConstants::CACHE_GROUP_UI_IMAGES, URL("banners/banner.jpg")));
}
