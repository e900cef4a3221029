#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/ImageDecoder.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/FileSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"

using Engine::ImageDecoder;

namespace {

std::vector<uint8_t> Media(const std::string& path) {
    return Engine::FileSystem::ReadAllBytes(std::string(VEXLO_SOURCE_DIR) + "/devserver/fixtures/media/" +
                                            path);
}

std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// What the decoding allocates, seen through the sanitizer's allocation hooks where the build has them
// (the test build): the largest single allocation and the sum of all of them.
extern "C" __attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, size_t), void (*free_hook)(const volatile void*));

struct Allocations {
    static inline bool counting = false;
    static inline size_t largest = 0;
    static inline size_t total = 0;
    static void OnMalloc(const volatile void*, size_t size) {
        if (!counting) return;
        largest = std::max(largest, size);
        total += size;
    }
    static void OnFree(const volatile void*) {}
    static bool Available() {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks &&
                                      __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
        return installed;
    }
    // Counts what the call allocates; false when allocations cannot be seen.
    template <typename F>
    static bool During(F call) {
        if (!Available()) {
            call();
            return false;
        }
        largest = total = 0;
        counting = true;
        call();
        counting = false;
        return true;
    }
};

// The picture with its first chunk after the header (a compressed text) repeated to `count` chunks.
std::vector<uint8_t> WithRepeatedFirstChunk(const std::vector<uint8_t>& png, int count) {
    const size_t at = 8 + 25;
    const size_t length =
        (size_t{png[at]} << 24) | (size_t{png[at + 1]} << 16) | (size_t{png[at + 2]} << 8) | png[at + 3];
    const std::vector<uint8_t> chunk(png.begin() + at, png.begin() + at + 12 + length);
    std::vector<uint8_t> out(png.begin(), png.begin() + at);
    for (int i = 0; i < count; ++i)
        out.insert(out.end(), chunk.begin(), chunk.end());
    out.insert(out.end(), png.begin() + at, png.end());
    return out;
}

}  // namespace

// Real pictures decode to their size; broken and hostile ones (each of which took the previous
// decoder into undefined behaviour or a gigabyte allocation) give none.
TEST(ImageDecoderTest, DecodesRealPicturesAndRefusesBrokenOrHostileOnes) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int width, height;  // 0: refused
    };
    const std::vector<Case> cases = {
        {"a PNG", Media("tiles/tile.png"), 12, 8},
        {"a JPEG", Media("banners/banner.jpg"), 20, 10},
        {"a PNG whose first IDAT chunk is empty", Media("broken/empty-first-idat.png"), 4, 2},
        {"a JPEG whose Huffman counts add up to more than 256", Media("broken/huffman-counts.jpg"), 0, 0},
        {"a 190-byte PNG declaring 16000 x 16000", Media("broken/huge-size.png"), 0, 0},
        {"a JPEG declaring 60000 x 60000", Media("broken/huge-size.jpg"), 0, 0},
        {"text", Media("broken/notimage.png"), 0, 0},
        {"half a PNG", Truncated(Media("tiles/tile.png")), 0, 0},
        {"half a JPEG", Truncated(Media("banners/banner.jpg")), 0, 0},
        {"nothing", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.what == std::string("nothing") || !c.bytes.empty());
        auto image = ImageDecoder::Decode(c.bytes);
        ASSERT_EQ(image.has_value(), c.width > 0);
        if (!image) continue;
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        EXPECT_EQ(image->rgba.size(), static_cast<size_t>(c.width * c.height * 4));
    }
    // The empty chunk is skipped and the pixels are those of the data that follows.
    auto split = ImageDecoder::Decode(Media("broken/empty-first-idat.png"));
    ASSERT_TRUE(split);
    const std::vector<uint8_t> firstRow = {255, 0, 0,   255, 0,   255, 0,   255,
                                           0,   0, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(std::vector<uint8_t>(split->rgba.begin(), split->rgba.begin() + 16), firstRow);
    EXPECT_EQ(std::vector<uint8_t>(split->rgba.begin() + 16, split->rgba.end()), std::vector<uint8_t>(16, 0));
}

// Each hostile picture is refused before the work its header asks for: the declared size against
// what the file can hold, before any pixel buffer is allocated, and the scans of a progressive
// picture by their count. The reason says which.
TEST(ImageDecoderTest, HostilePicturesAreRefusedBeforeTheirWorkWithTheReason) {
    struct Case {
        const char* what;
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"a progressive JPEG of 10 KB declaring 4096 x 4096 with 256 empty scans",
         "broken/many-scans-huge.jpg",
         "the picture declares 4096 x 4096 pixels, more than its 10134 bytes hold"},
        {"a JPEG of 144 bytes declaring 4096 x 4096", "broken/tiny-huge.jpg",
         "the picture declares 4096 x 4096 pixels, more than its 144 bytes hold"},
        {"a PNG header declaring 4096 x 4096", "broken/header-huge.png",
         "the picture declares 4096 x 4096 pixels, more than its 68 bytes hold"},
        {"a progressive JPEG of 64 x 64 with 151 scans", "broken/many-scans.jpg",
         "the picture's scans pass over it more than 20 times"},
        {"a JPEG declaring 60000 x 60000", "broken/huge-size.jpg",
         "the picture declares 60000 x 60000 pixels, more than the limit"},
        {"text", "broken/notimage.png", "the data is no PNG or JPEG picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = Media(c.file);
        ASSERT_FALSE(bytes.empty());
        std::string error;
        EXPECT_FALSE(ImageDecoder::Decode(bytes, &error));
        EXPECT_EQ(error, c.reason);
    }
    // Truncated data ends the decoding at its first sign, with the library's words for it.
    std::string error;
    EXPECT_FALSE(ImageDecoder::Decode(Truncated(Media("banners/banner.jpg")), &error));
    EXPECT_NE(error.find("JPEG"), std::string::npos) << error;
    EXPECT_FALSE(ImageDecoder::Decode(Truncated(Media("tiles/tile.png")), &error));
    EXPECT_FALSE(error.empty());
}

// The bounds refuse the hostile pictures only: under wider limits the same files are pictures (or
// fail on their data), and every real picture of the game data decodes under the defaults.
TEST(ImageDecoderTest, TheBoundsLeaveRealPicturesAlone) {
    const auto scans = Media("broken/many-scans.jpg");
    ImageDecoder::Limits morePasses;
    morePasses.maxPasses = 1000;
    std::string error;
    EXPECT_FALSE(ImageDecoder::Decode(scans.data(), scans.size(), morePasses, &error));
    EXPECT_EQ(error, "the picture has more than 100 scans");
    ImageDecoder::Limits moreScans = morePasses;
    moreScans.maxScans = 200;
    auto image = ImageDecoder::Decode(scans.data(), scans.size(), moreScans, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 64);

    ImageDecoder::Limits anySize;
    anySize.bytesPerByte = 1u << 24;
    const auto huge = Media("broken/header-huge.png");
    EXPECT_FALSE(ImageDecoder::Decode(huge.data(), huge.size(), anySize, &error));
    EXPECT_EQ(error.find("the picture declares"), std::string::npos) << error;

    int decoded = 0;
    for (const char* folder : {"/gamedata", "/devserver/fixtures/media"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::string(VEXLO_SOURCE_DIR) + folder)) {
            const auto path = entry.path();
            if (path.parent_path().filename() == "broken") continue;
            if (path.extension() != ".png" && path.extension() != ".jpg") continue;
            SCOPED_TRACE(path.string());
            const auto bytes = Engine::FileSystem::ReadAllBytes(path.string());
            EXPECT_TRUE(ImageDecoder::Decode(bytes, &error)) << error;
            ++decoded;
        }
    }
    EXPECT_GT(decoded, 200);
}

// A chunk that declares far more than the picture holds is refused before anything is allocated for
// it, and the chunks the decoding does not use (compressed text above all) are skipped unread, not
// inflated or kept: a 1 KB file costs no 2 GB, a 64 x 64 picture behind 200 texts of 1 MB each
// decodes as if they were not there.
TEST(ImageDecoderTest, ChunksAreBoundedAndThoseNotUsedAreSkippedUnread) {
    constexpr size_t kBound = size_t{32} << 20;
    for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "sCAL"}) {
        SCOPED_TRACE(type);
        const auto bytes = Media(std::string("broken/chunk-") + type + "-huge.png");
        ASSERT_EQ(bytes.size(), 1043u);
        std::string error;
        std::optional<ImageDecoder::Image> image;
        if (Allocations::During([&] { image = ImageDecoder::Decode(bytes, &error); })) {
            EXPECT_LT(Allocations::largest, kBound);
        }
        EXPECT_FALSE(image);
        EXPECT_NE(error.find("too large"), std::string::npos) << error;
    }
    const auto texts = Media("broken/text-chunks.png");
    ASSERT_FALSE(texts.empty());
    for (const auto& bytes : {texts, WithRepeatedFirstChunk(texts, 200)}) {
        SCOPED_TRACE(bytes.size());
        std::string error;
        std::optional<ImageDecoder::Image> image;
        if (Allocations::During([&] { image = ImageDecoder::Decode(bytes, &error); })) {
            EXPECT_LT(Allocations::total, size_t{1} << 20) << "inflated or kept the texts";
        }
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->width, 64);
        EXPECT_EQ(image->height, 64);
        EXPECT_EQ(std::vector<uint8_t>(image->rgba.begin(), image->rgba.begin() + 4),
                  (std::vector<uint8_t>{0x80, 0x40, 0x20, 0xFF}));
    }
}

TEST(ImageDecoderTest, WidthHeightAndPixelCountAreEachBounded) {
    const auto wide = Engine::Testing::SolidPng(300, 2, 0x10203040);
    struct Case {
        const char* what;
        ImageDecoder::Limits limits;
        bool decodes;
    };
    const Case cases[] = {
        {"the defaults", ImageDecoder::Limits{}, true},
        {"a lower width", ImageDecoder::Limits{256, 16384, 1u << 20}, false},
        {"a lower height", ImageDecoder::Limits{16384, 1, 1u << 20}, false},
        {"fewer pixels", ImageDecoder::Limits{16384, 16384, 599}, false},
        {"exactly its pixels", ImageDecoder::Limits{300, 2, 600}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto image = ImageDecoder::Decode(wide.data(), wide.size(), c.limits);
        EXPECT_EQ(image.has_value(), c.decodes);
        if (image) {
            EXPECT_EQ(image->rgba[0], 0x10);
            EXPECT_EQ(image->rgba[3], 0x40);
        }
    }
}

class TextureLoadTest : public Engine::Testing::EngineTest {};

TEST_F(TextureLoadTest, APictureThatDoesNotDecodeLeavesTheTextureAsItWas) {
    Engine::Texture2D texture(3, 5);
    EXPECT_FALSE(texture.LoadImage(Media("broken/huge-size.png")));
    EXPECT_FALSE(texture.LoadImage(Media("broken/huffman-counts.jpg")));
    EXPECT_EQ(texture.width(), 3);
    EXPECT_EQ(texture.height(), 5);
    EXPECT_EQ(texture.GetRawTextureData().size(), 3u * 5 * 4);
    EXPECT_TRUE(texture.LoadImage(Media("broken/empty-first-idat.png")));
    EXPECT_EQ(texture.GetPixel32(1, 0), 0x00FF00FFu);
}
