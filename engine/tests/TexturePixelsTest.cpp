/*
 * Checks how a texture stores pixels, counts uploads and feeds the foreground's visibility. Pixels
 * are written as colour lists and read back as a list, as packed values or through a material that
 * combines two textures with a float. No graphics device is set up: results are read through the
 * texture and MaskedForeground calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/render/MaskedForeground.h"
#include "engine/render/Material.h"

using Engine::Color32;
using Engine::MaskedForeground;
using Engine::Material;
using Engine::Texture2D;

namespace {
// Makes red the pixel's index and alpha ten times that, so a misplaced pixel shows in both. Alpha
// would wrap from index 26 on; the tests use at most 6 pixels.
std::vector<Color32> Numbered(int w, int h) {
    std::vector<Color32> colors;
    for (int i = 0; i < w * h; ++i)
        colors.emplace_back(static_cast<uint8_t>(i), 0, 0, static_cast<uint8_t>(10 * i));
    return colors;
}
}  // namespace

TEST(TexturePixelsTest, WritesRowsFromTheBottomAndReadsThemBackInTheSameOrder) {
    Texture2D texture(3, 2);
    const auto colors = Numbered(3, 2);
    texture.SetPixels32(colors);
    EXPECT_EQ(texture.GetPixels32(), colors);
    // The first colour is the bottom-left pixel; GetPixel32 counts rows from the top.
    EXPECT_EQ(texture.GetPixel32(0, 1), 0x0000'0000u);
    // Red is in the highest byte and alpha in the lowest: index 2 gives red 2 and alpha 20, which
    // is 0x14.
    EXPECT_EQ(texture.GetPixel32(2, 1), 0x0200'0014u);
    EXPECT_EQ(texture.GetPixel32(0, 0), 0x0300'001Eu);
}

TEST(TexturePixelsTest, CountsUploadsAndRefusesAWrongCount) {
    Texture2D texture(2, 2);
    EXPECT_EQ(texture.uploadCount(), 0u);
    texture.SetPixels32(Numbered(2, 2));
    EXPECT_EQ(texture.uploadCount(), 0u) << "writing is not uploading";
    texture.Apply();
    texture.Apply();
    EXPECT_EQ(texture.uploadCount(), 2u);
    // Three colours for four pixels: the count must match exactly.
    EXPECT_THROW(texture.SetPixels32(Numbered(3, 1)), std::invalid_argument);
    EXPECT_EQ(texture.GetPixels32(), Numbered(2, 2)) << "a refused write changes nothing";
}

TEST(TexturePixelsTest, TheForegroundShowsMainAlphaTimesMaskAlphaTimesTheAlphaFloat) {
    auto main = std::make_shared<Texture2D>(2, 1);
    main->SetPixels32({Color32(0, 0, 0, 255), Color32(0, 0, 0, 102)});
    auto mask = std::make_shared<Texture2D>(2, 1, Engine::TextureFormat::Alpha8, false);
    mask->SetPixels32({Color32(0, 0, 0, 255), Color32(0, 0, 0, 0)});
    Material material;
    material.SetMainTexture(main);
    material.SetTexture("_RenderTex", mask);
    material.SetFloat("_Alpha", 0.5f);
    // The first pixel gives 1 * 1 * 0.5; the second has a mask alpha of 0, which wipes out its
    // main alpha.
    EXPECT_FLOAT_EQ(MaskedForeground::AlphaAt(material, 0, 0), 0.5f);
    EXPECT_FLOAT_EQ(MaskedForeground::AlphaAt(material, 1, 0), 0.0f);
    EXPECT_FLOAT_EQ(MaskedForeground::AlphaAt(material, 5, 0), 0.0f) << "outside the picture";
    EXPECT_EQ(MaskedForeground::CountShowing(material), 1);

    mask->SetPixels32({Color32(0, 0, 0, 255), Color32(0, 0, 0, 255)});
    material.SetFloat("_Alpha", 1.0f);
    // 102 / 255 is 0.4, and the rewritten mask counts at once, without Apply.
    EXPECT_FLOAT_EQ(MaskedForeground::AlphaAt(material, 1, 0), 0.4f);
    EXPECT_EQ(MaskedForeground::CountShowing(material), 2);
    material.SetFloat("_Alpha", 0.0f);
    EXPECT_EQ(MaskedForeground::CountShowing(material), 0) << "a faded foreground shows nothing";
}
