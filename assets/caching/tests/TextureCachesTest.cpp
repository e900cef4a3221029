/*
 * Checks how textures loaded by URL are shared and counted, and how the memory cache forms its
 * keys, against a local server. The fixture takes the texture manager from the app context. The
 * fetch tests get commands from LoadTexture, execute them and run frames until the completion
 * counter moves. A stalled answer holds a fetch open while a test releases or disposes something.
 * The request count on the server tells an answer from the network from one out of memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/caching/GetCachedImageCommand.h"
#include "assets/caching/TextureManager.h"
#include "assets/caching/tests/MediaTestSupport.h"
#include "framework/command/SequentialCommand.h"

using namespace MediaTesting;
using Tarsil::Command::SequentialCommand;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::TextureManager;
using Vexlo::Lotto::Command::GetCachedImageCommand;
using Vexlo::Lotto::Manager::MemoryCacheManager;

namespace {

class TextureCachesTest : public MediaTest {
protected:
    void SetUp() override {
        // The base goes first: it initialises the app context that hands out the manager and
        // starts the server whose address goes into the URL.
        MediaTest::SetUp();
        textures = AppContent::Instance()->TextureManager();
        url = URL("tiles/tile.png");
    }
    void TearDown() override {
        textures.reset();
        MediaTest::TearDown();
    }
    // A caller's loading sequence around the command the manager handed it, started.
    static std::shared_ptr<SequentialCommand> Sequence(const std::shared_ptr<GetCachedImageCommand>& command,
                                                       std::shared_ptr<int>& completions) {
        // Completions are counted on the sequence, so a test can dispose one caller's wrapper and
        // see whether that caller still hears of an end.
        auto sequence = Make<SequentialCommand>();
        sequence->AppendCommand(command);
        completions = Start(sequence);
        return sequence;
    }
    void StallNextTile() {
        // The scripted image is 3 pixels wide and the normal file 12, so the width tells which
        // answer a texture came from.
        server.Http().ScriptNext(
            "/media/tiles/tile.png",
            Answer::Bytes(Engine::Testing::SolidPng(3, 3, 0xFF0000FF), "image/png").Stall());
    }

    std::shared_ptr<TextureManager> textures;
    std::string url;
};

}  // namespace

TEST_F(TextureCachesTest, CallersOfARunningFetchShareItAndTheStoredCountIsOneWhenItEnds) {
    auto a = textures->LoadTexture(url, GROUP);
    auto b = textures->LoadTexture(url, GROUP);
    // The URL counts as running from LoadTexture on, before either command is executed.
    EXPECT_TRUE(textures->IsRunning(url));
    EXPECT_EQ(a->CachedImageVO(), b->CachedImageVO());
    auto doneA = Start(a);
    auto doneB = Start(b);
    Await(doneA);
    Await(doneB);
    EXPECT_EQ(*doneA + *doneB, 2);
    EXPECT_EQ(Requests("tiles/tile.png"), 1u);
    EXPECT_FALSE(textures->IsRunning(url));
    // Two loads joined the running fetch, yet the count starts at 1 and not 2, so a single release
    // brings it to 0.
    EXPECT_EQ(textures->StoredRequests(url), 1);
    auto shared = textures->GetTexture(url);
    EXPECT_EQ(shared->Image()->width(), 12);

    // The first release by any early caller forgets the URL; the next load fetches again, from memory.
    textures->ReleaseTexture(url);
    EXPECT_EQ(textures->StoredRequests(url), 0);
    EXPECT_NE(textures->GetTexture(url), shared);
    auto again = textures->LoadTexture(url, GROUP);
    auto done = Start(again);
    Await(done);
    EXPECT_NE(textures->GetTexture(url), shared);
    // The record is new but its image is the same object as before, and the server still counts
    // one request.
    EXPECT_EQ(textures->GetTexture(url)->Image(), shared->Image());
    EXPECT_EQ(Requests("tiles/tile.png"), 1u);
}

TEST_F(TextureCachesTest, ALoadOfAStoredURLCountsOneMoreAndCompletesAFrameAfterExecute) {
    Await(Start(textures->LoadTexture(url, GROUP)));
    auto later = textures->LoadTexture(url, GROUP);
    EXPECT_EQ(textures->StoredRequests(url), 2);
    auto done = Start(later);
    // Execute does not complete the command inside the call, even though the texture is stored
    // already.
    EXPECT_EQ(*done, 0);
    Frames(1, 0);
    EXPECT_EQ(*done, 1);
    textures->ReleaseTexture(url);
    EXPECT_EQ(textures->StoredRequests(url), 1);
    textures->ReleaseTexture(url);
    EXPECT_EQ(textures->StoredRequests(url), 0);
}

TEST_F(TextureCachesTest, ReleasingARunningOrUnknownURLChangesNothingAndUnknownURLsGetFreshRecords) {
    StallNextTile();
    auto running = textures->LoadTexture(url, GROUP);
    auto done = Start(running);
    textures->ReleaseTexture(url);
    textures->ReleaseTexture(URL("never.png"));
    EXPECT_TRUE(textures->IsRunning(url));
    auto one = textures->GetTexture(URL("never.png"));
    auto two = textures->GetTexture(url);
    ASSERT_TRUE(one);
    // Neither the unknown nor the still running URL has a stored record, so both calls make a new
    // one.
    EXPECT_NE(one, two);
    EXPECT_TRUE(one->IsDefaultImage());
    EXPECT_TRUE(one->Url().empty());
    // The request must have reached the server first, or there would be no stalled answer to
    // release.
    RunUntilNetwork([&] { return Requests("tiles/tile.png") == 1; });
    server.Http().ReleaseStalled();
    Await(done);
    EXPECT_EQ(textures->StoredRequests(url), 1);
}

TEST_F(TextureCachesTest, ACallerDisposedMidFetchLeavesTheFetchToTheOthers) {
    // Both orders are tried: disposing the caller that began the fetch and disposing the one that
    // joined it.
    for (bool disposeFirst : {true, false}) {
        SCOPED_TRACE(disposeFirst ? "first caller disposed" : "second caller disposed");
        // The query gives each pass a URL of its own, so the second is not served from what the
        // first stored, while the scripted server path stays the same.
        const std::string u = url + (disposeFirst ? "?first" : "?second");
        StallNextTile();
        std::shared_ptr<int> doneA, doneB;
        auto a = Sequence(textures->LoadTexture(u, GROUP), doneA);
        auto b = Sequence(textures->LoadTexture(u, GROUP), doneB);
        RunUntilNetwork([&] { return server.Http().CountOn("/media/tiles/tile.png") > 0; });
        (disposeFirst ? a : b)->Dispose();
        server.Http().ReleaseStalled();
        Await(disposeFirst ? doneB : doneA);
        // Lets remaining work finish, so that a late completion for the disposed caller would show
        // in its counter.
        Settle();
        EXPECT_EQ(*(disposeFirst ? doneA : doneB), 0);
        EXPECT_FALSE(textures->IsRunning(u));
        EXPECT_EQ(textures->StoredRequests(u), 1);
        EXPECT_EQ(textures->GetTexture(u)->Image()->width(), 3);
        // Otherwise the next pass would find this pass's request counted and go on before its own
        // had arrived.
        server.Http().ClearReceived();
    }
    // A caller that reaches its command only after the fetch ended is answered a frame later.
    textures->ReleaseTexture(url);
    // Both commands are taken before either runs, so the late one belongs to a fetch that is over
    // when it executes.
    auto early = textures->LoadTexture(url, GROUP);
    auto late = textures->LoadTexture(url, GROUP);
    Await(Start(early));
    auto done = Start(late);
    EXPECT_EQ(*done, 0);
    Frames(1, 0);
    EXPECT_EQ(*done, 1);
}

TEST_F(TextureCachesTest, TheMemoryCacheKeysJoinGroupAndIdAsTheyAre) {
    auto memory = Make<MemoryCacheManager>();
    auto first = Make<Engine::Texture2D>(1, 1);
    auto second = Make<Engine::Texture2D>(2, 2);
    // Group and ID are joined with an underscore: "X_Y" with "Z" and "X" with "Y_Z" both give
    // "X_Y_Z", so the second add replaces the first texture.
    memory->AddTextureToMemory("X_Y", "Z", first);
    EXPECT_TRUE(memory->IsTextureInMemory("X", "Y_Z"));
    memory->AddTextureToMemory("X", "Y_Z", second);
    EXPECT_EQ(memory->GetTextureFromMemory("X_Y", "Z"), second);
    EXPECT_THROW(memory->GetTextureFromMemory("X", "Q"), std::out_of_range);
    // The key exists for a texture, but JSON entries are looked up separately.
    EXPECT_THROW(memory->GetJSONFromMemory("X_Y", "Z"), std::out_of_range);

    auto json = Make<Vexlo::Lotto::Game::SlotReelSpriteSheetVO>();
    memory->AddJSONToMemory("G", "id", json);
    EXPECT_EQ(memory->GetJSONFromMemory("G", "id"), json);
    // With the local reference dropped, the weak pointer shows whether wiping releases the
    // texture.
    std::weak_ptr<Engine::Texture2D> shown = second;
    second.reset();
    memory->WipeMemory();
    EXPECT_FALSE(memory->IsTextureInMemory("X_Y", "Z"));
    EXPECT_FALSE(memory->IsJSONInMemory("G", "id"));
    EXPECT_TRUE(shown.expired());  // only the cache held it
    EXPECT_EQ(first.use_count(), 1);
    memory->Dispose();
}
