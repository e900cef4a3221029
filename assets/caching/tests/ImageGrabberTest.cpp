/*
 * Checks the grabber that fetches an image by its path and either shows it in a RawImage widget or
 * keeps the texture for its caller. Show and Keep start these two kinds of request and return a
 * counter of completions. The grabber remembers one record for each non-empty path, so a later
 * request for that path works on the same record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/caching/ImageGrabberUtil.h"
#include "assets/caching/tests/MediaTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"

using namespace MediaTesting;
using Tarsil::Util::ImageGrabberDataVO;
using Tarsil::Util::ImageGrabberUtil;
using Vexlo::Lotto::Data::PathNodeCacheVO;

namespace {

class ImageGrabberTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        grabber = Make<ImageGrabberUtil>();
        logo = Engine::SceneObject::Create("Logo")->AddComponent<Engine::UI::RawImage>();
        // No byte limit and no expiry, so neither size nor age can push an image out of the cache
        // during a test.
        group = Make<PathNodeCacheVO>(GROUP, CachingConstants::MAX_BYTES_UNLIMITED,
                                      CachingConstants::EXPIRY_NONE(), false);
    }
    // Grabber and widget are let go before the base class tears down its own part.
    void TearDown() override {
        grabber->Dispose();
        grabber.reset();
        logo.reset();
        MediaTest::TearDown();
    }
    // Shows the image in the logo widget; the completions of the grabber's sequence.
    std::shared_ptr<int> Show(const std::string& path) {
        // The listener holds the counter by value of the shared pointer, so it may fire even after
        // the caller has dropped the result, as a caller of Keep("") does.
        auto done = std::make_shared<int>(0);
        // The listener is added once GetImage has returned, so it misses a sequence that is
        // already complete and the counter stays 0. Awaiting Show("") would therefore not work.
        grabber->GetImage(Make<ImageGrabberDataVO>(path, logo, group))->OnComplete().Add([done] { ++*done; });
        return done;
    }
    // Passes no widget; the texture is read through GetDownloadedImage() afterwards.
    std::shared_ptr<int> Keep(const std::string& path) {
        auto done = std::make_shared<int>(0);
        grabber->DownloadImage(Make<ImageGrabberDataVO>(path, group))->OnComplete().Add([done] { ++*done; });
        return done;
    }

    std::shared_ptr<ImageGrabberUtil> grabber;
    std::shared_ptr<Engine::UI::RawImage> logo;
    std::shared_ptr<PathNodeCacheVO> group;
};

}  // namespace

TEST_F(ImageGrabberTest, AnImageIsShownInTheWidgetAndAnEmptyPathDisablesItAtOnce) {
    auto done = Show(URL("tiles/tile.png"));
    Await(done);
    ASSERT_TRUE(logo->texture());
    EXPECT_EQ(logo->texture()->width(), 12);
    EXPECT_TRUE(logo->enabled());
    EXPECT_TRUE(grabber->HasCachedImage(URL("tiles/tile.png")));
    EXPECT_EQ(grabber->RetrieveCachedImage(URL("tiles/tile.png"))->CacheGroup(), GROUP);

    // An empty path: the returned sequence has completed already (the listener came too late).
    auto sequence = grabber->GetImage(Make<ImageGrabberDataVO>("", logo, group));
    // The state is compared because no listener can be added early enough: neither waiting to
    // start nor still running means that it has ended.
    EXPECT_NE(sequence->State(), Tarsil::Command::CommandStateEnum::IDLE);
    EXPECT_NE(sequence->State(), Tarsil::Command::CommandStateEnum::EXECUTING);
    EXPECT_FALSE(logo->enabled());
    EXPECT_FALSE(grabber->HasCachedImage(""));
}

TEST_F(ImageGrabberTest, AKeptTextureStaysWithTheFirstRecordOfAPath) {
    EXPECT_FALSE(grabber->GetDownloadedImage());
    Await(Keep(URL("banners/banner.jpg")));
    auto first = grabber->GetDownloadedImage();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 20);
    auto record = grabber->RetrieveCachedImage(URL("banners/banner.jpg"));
    Await(Keep(URL("banners/banner.jpg")));
    // The second request found the record of the first and did not replace it, which is why the
    // kept texture is the same object too.
    EXPECT_EQ(grabber->RetrieveCachedImage(URL("banners/banner.jpg")), record);
    EXPECT_EQ(grabber->GetDownloadedImage(), first);

    // An empty path keeps the texture kept before.
    Keep("");
    EXPECT_EQ(grabber->GetDownloadedImage(), first);
}

TEST_F(ImageGrabberTest, ARetryAfterAFailedFetchShowsThePictureItBrings) {
    // Answers one request only, so the retry further down gets the real picture, 12 pixels wide.
    server.Http().ScriptNext("/media/tiles/tile.png", Answer::Status(404, "not yet"));
    Await(Show(URL("tiles/tile.png")));
    ASSERT_TRUE(logo->texture());
    EXPECT_EQ(logo->texture()->width(), 1);  // the placeholder
    EXPECT_TRUE(logo->enabled());

    // The record of the failed fetch is still remembered, but holding only a placeholder it must
    // not count as fetched.
    Await(Show(URL("tiles/tile.png")));
    EXPECT_EQ(logo->texture()->width(), 12);
    EXPECT_FALSE(grabber->RetrieveCachedImage(URL("tiles/tile.png"))->IsDefaultImage());
}

TEST_F(ImageGrabberTest, NothingReachesTheWidgetOnceTheGrabberOrTheWidgetIsGone) {
    server.Http().ScriptNext("/media/tiles/tile.png",
                             Answer::Bytes(Engine::Testing::SolidPng(2, 2, 0xFF0000FF), "image/png").Stall());
    auto done = Show(URL("tiles/tile.png"));
    RunUntilNetwork([&] { return Requests("tiles/tile.png") == 1; });
    grabber->Dispose();
    server.Http().ReleaseStalled();
    Settle();
    // Disposing the grabber stops its sequence for good: it does not complete, even after the
    // answer has arrived.
    EXPECT_EQ(*done, 0);
    EXPECT_FALSE(logo->texture());

    grabber = Make<ImageGrabberUtil>();
    done = Show(URL("banners/banner.jpg"));
    // The reverse case: the grabber lives on, so its sequence still completes, but the destroyed
    // widget gets no texture. The test's own pointer keeps the widget object readable.
    logo->sceneObject()->Destroy();
    Frames(1, 0);
    Await(done);
    EXPECT_FALSE(logo->texture());
}
