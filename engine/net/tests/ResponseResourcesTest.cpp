/*
 * Checks how a finished response body turns into engine resources: textures, asset bundles and
 * audio clips. The helpers produce real PNG, JPEG and ZIP bytes, the fixture scripts one answer on
 * the loopback server and drives frames until the request is done, and the tests then read the
 * body through the request's accessors. The expected pixels, sizes and names follow from the
 * shared 3x2 picture and from the entry names given to the archive, so a change to either has to
 * be carried into the assertions.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <iterator>

#include <stb/stb_image_write.h>

#include "devserver/Server.h"
#include "devserver/testing/LoopbackServerTest.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineTest.h"

using Engine::AssetBundle;
using Engine::Texture2D;
using Engine::WebRequest;
using Vexlo::DevServer::Answer;

namespace {

// The stb writers may hand over their output in several pieces, so each call appends to the vector
// passed as context.
void AppendTo(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    auto* p = static_cast<unsigned char*>(data);
    out->insert(out->end(), p, p + size);
}

// A 3x2 picture: red, green, blue / white, black, half-transparent grey.
const std::vector<unsigned char> kPixels = {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                            255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128};

// The stride of 3 * 4 = 12 bytes says that the rows follow each other without padding.
std::vector<unsigned char> Png() {
    std::vector<unsigned char> out;
    stbi_write_png_to_func(&AppendTo, &out, 3, 2, 4, kPixels.data(), 3 * 4);
    return out;
}

// JPEG stores no alpha and is lossy even at quality 100, so a test can compare its pixels only
// roughly.
std::vector<unsigned char> Jpeg() {
    std::vector<unsigned char> out;
    stbi_write_jpg_to_func(&AppendTo, &out, 3, 2, 4, kPixels.data(), 100);
    return out;
}

// Leaves bundle.zip in dir besides returning its bytes, so a test can open the same archive from
// disk while dir lives.
std::vector<unsigned char> Zip(const Engine::Testing::TempDir& dir, const std::vector<std::string>& names) {
    const std::string path = dir.str() + "/bundle.zip";
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(z, nullptr);
    static const char kContent[] = "asset";
    for (const auto& n : names) {
        // The size leaves out the terminating zero, giving 5 bytes. The last argument 0 keeps
        // libzip from freeing the buffer, which has to stay valid until zip_close reads it; being
        // static, it does.
        zip_source_t* s = zip_source_buffer(z, kContent, sizeof kContent - 1, 0);
        zip_file_add(z, n.c_str(), s, ZIP_FL_OVERWRITE);
    }
    // libzip writes the archive on close, so the file can be read back only after this.
    zip_close(z);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ResponseResourcesTest : public Vexlo::DevServer::Testing::LoopbackServerTest {
protected:
    // The answer is scripted before the request starts, so it is in place when the request
    // arrives.
    std::shared_ptr<WebRequest> Fetch(const std::string& path, Answer answer) {
        server.ScriptNext(path, std::move(answer));
        auto r = WebRequest::Start(server.URL(path));
        RunUntilNetwork([&] { return r->isDone(); });
        return r;
    }
};

TEST_F(ResponseResourcesTest, PngBodyBecomesATextureWithItsPixels) {
    auto r = Fetch("img.png", Answer::Bytes(Png(), "image/png"));
    auto t = r->texture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    EXPECT_TRUE(t->isReadable());
    // A pixel is packed with red in the top byte and alpha in the lowest: red 255,0,0,255 gives
    // 0xFF0000FF. Row 0 is the first row of kPixels, so (2, 0) is blue and (2, 1) the
    // half-transparent grey.
    EXPECT_EQ(t->GetPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(t->GetPixel32(2, 0), 0x0000FFFFu);
    EXPECT_EQ(t->GetPixel32(2, 1), 0x80808080u);
    EXPECT_NE(r->texture(), t) << "each read decodes a new texture";

    auto hidden = r->textureNonReadable();
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->width(), 3);
    EXPECT_FALSE(hidden->isReadable());
    EXPECT_THROW(hidden->GetRawTextureData(), std::logic_error);
}

TEST_F(ResponseResourcesTest, JpegBodyDecodesIntoAGivenTexture) {
    auto r = Fetch("img.jpg", Answer::Bytes(Jpeg(), "image/jpeg"));
    // Starts at 4x4, so the 3x2 checked below can only come from the decoded picture. The format
    // has to survive the load.
    auto t = Make<Texture2D>(4, 4, Engine::TextureFormat::ARGB32, false);
    ASSERT_TRUE(r->LoadImageIntoTexture(t));
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    EXPECT_EQ(t->format(), Engine::TextureFormat::ARGB32);
    // The shift leaves the red byte alone.
    EXPECT_GT(t->GetPixel32(0, 0) >> 24, 200u) << "the first pixel stays mostly red";
}

TEST_F(ResponseResourcesTest, BytesThatAreNoPictureLeaveTheTextureAlone) {
    auto r = Fetch("no.png", Answer::Text("not a picture"));
    EXPECT_EQ(r->texture(), nullptr);
    auto t = Make<Texture2D>(4, 4);
    EXPECT_FALSE(r->LoadImageIntoTexture(t));
    EXPECT_EQ(t->width(), 4);
    // Four bytes for each of the 4x4 pixels: the storage is as untouched as the size.
    EXPECT_EQ(t->GetRawTextureData().size(), 4u * 4u * 4u);
    // Half a PNG still starts with a valid signature, so this fails later in decoding than plain
    // text does.
    auto truncated = Png();
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(t->LoadImage(truncated));
    EXPECT_EQ(t->height(), 4);
}

TEST_F(ResponseResourcesTest, ZipBodyOpensAsAnAssetBundleOnce) {
    Engine::Testing::TempDir dir;
    auto r = Fetch("b.bundle", Answer::Bytes(Zip(dir, {"a.json", "sub/b.png"}), "application/octet-stream"));
    auto bundle = r->assetBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"a.json", "sub/b.png"}));
    EXPECT_TRUE(bundle->Contains("sub/b.png"));
    // Entries are found by their full path in the archive, not by file name.
    EXPECT_FALSE(bundle->Contains("b.png"));
    // Unlike texture(), a second read gives the same object.
    EXPECT_EQ(r->assetBundle(), bundle);
    bundle->Unload(false);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());

    // Opens the copy that Zip left in dir.
    auto fromFile = AssetBundle::LoadFromFile(dir.str() + "/bundle.zip");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->GetAllAssetNames().size(), 2u);
}

TEST_F(ResponseResourcesTest, BodiesThatAreNoArchiveGiveNoBundle) {
    // The text begins with the letters of a ZIP signature, so the first bytes alone must not
    // decide.
    EXPECT_EQ(Fetch("x.bundle", Answer::Text("PK but not really"))->assetBundle(), nullptr);
    EXPECT_EQ(Fetch("y.bundle", Answer::Status(404))->assetBundle(), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile("/nonexistent/bundle.zip"), nullptr);
}

TEST_F(ResponseResourcesTest, AudioClipsHoldTheBodyAndHowToPlayIt) {
    // The body is no playable Ogg stream: the clip takes the bytes as they are, and its type comes
    // from the .ogg in the URL.
    auto r = Fetch("sound.ogg", Answer::Text("OggS...", "audio/ogg"));
    auto clip = r->GetAudioClip(true, true);
    EXPECT_EQ(std::string(clip->data().begin(), clip->data().end()), "OggS...");
    EXPECT_EQ(clip->type(), Engine::AudioType::OGGVORBIS);
    EXPECT_TRUE(clip->threeD());
    EXPECT_TRUE(clip->stream());
    EXPECT_FALSE(clip->compressed());
    // A type given by the caller wins over the extension.
    auto compressed = r->GetAudioClipCompressed(false, Engine::AudioType::WAV);
    EXPECT_EQ(compressed->type(), Engine::AudioType::WAV);
    EXPECT_TRUE(compressed->compressed());
}

}  // namespace
