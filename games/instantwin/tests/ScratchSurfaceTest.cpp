/*
 * Checks scratching in layers: the alpha mask that ScratchAreaControl wears away, the surface that
 * turns drags into events, and the cell that shows a number with its prize, followed by a short
 * theme parsing test. The mask tests need no scene. A stamp goes from layout units to mask pixels,
 * takes the brush's alpha off the mask, and the mask is then uploaded and handed to the material.
 * The surface and cell tests build their scene objects by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/FileSystem.h"
#include "engine/render/MaskedForeground.h"
#include "engine/render/Material.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/SerializationUtil.h"
#include "games/instantwin/scratch/ScratchAreaControl.h"
#include "games/instantwin/scratch/ScratchCardNumber.h"
#include "games/instantwin/scratch/ScratchCardThemeVO.h"
#include "games/instantwin/scratch/ScratchSurface.h"

using Engine::Color32;
using Engine::Material;
using Engine::Texture2D;
using Engine::Vector2;
using Engine::Testing::UIDriver;
using Vexlo::Lotto::Scratch::ScratchAreaControl;
using Vexlo::Lotto::Scratch::ScratchCardNumber;
using Vexlo::Lotto::Scratch::ScratchCardNumberVO;
using Vexlo::Lotto::Scratch::ScratchSurface;

namespace {

// Used as a brush, the alpha is the amount that one stamp takes off the mask.
std::shared_ptr<Texture2D> Filled(int w, int h, uint8_t alpha) {
    auto t = std::make_shared<Texture2D>(w, h);
    t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w * h), Color32(255, 255, 255, alpha)));
    return t;
}

class ScratchSurfaceTest : public Engine::Testing::EngineTest {
protected:
    // A 40 × 20 foreground over a 400 × 200 area: one mask pixel is ten layout units.
    std::shared_ptr<Material> material = std::make_shared<Material>();
    std::shared_ptr<Texture2D> foreground = Filled(40, 20, 255);

    // Row by row, with 40 as the foreground's width; a foreground of another width needs another
    // factor here.
    uint8_t MaskAlpha(const ScratchAreaControl& control, int x, int y) const {
        return control.MaskColors()[static_cast<size_t>(y * 40 + x)].a;
    }
};

// The mask takes its size from the foreground, not from the 4 × 4 brush. Making the control
// already uploads the mask and hands it to the material, so the upload count is 1 before any
// stamp.
TEST_F(ScratchSurfaceTest, ANewMaskCoversEverything) {
    ScratchAreaControl control(material, Filled(4, 4, 255), foreground, Engine::Rect(-200, -100, 400, 200));
    const auto& mask = control.Mask();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->width(), 40);
    EXPECT_EQ(mask->height(), 20);
    EXPECT_EQ(mask->format(), Engine::TextureFormat::Alpha8);
    EXPECT_FALSE(mask->mipChain());
    for (const auto& c : mask->GetPixels32())
        ASSERT_EQ(c.a, 255);
    EXPECT_EQ(material->GetTexture("_RenderTex"), mask);
    EXPECT_EQ(material->mainTexture(), foreground);
    EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 1.0f);
    EXPECT_EQ(Engine::MaskedForeground::CountShowing(*material), 40 * 20);
    EXPECT_EQ(mask->uploadCount(), 1u);
}

// A stamp subtracts the brush's alpha and stops at 0: 255 - 128 = 127, then 127 - 128 is held at
// 0, where an unsigned byte would wrap to 255. The uploads are 1 at the start plus 3 stamps.
TEST_F(ScratchSurfaceTest, ASoftBrushClearsInTwoStampsAndNeverBelowZero) {
    ScratchAreaControl control(material, Filled(4, 4, 128), foreground, Engine::Rect(-200, -100, 400, 200));
    const auto& mask = control.Mask();
    // The centre of the area is mask pixel (20, 10); a 4 × 4 brush covers 18..21 × 8..11.
    control.Scratch({0, 0});
    EXPECT_EQ(MaskAlpha(control, 20, 10), 127);
    EXPECT_EQ(MaskAlpha(control, 17, 10), 255) << "outside the brush";
    control.Scratch({0, 0});
    EXPECT_EQ(MaskAlpha(control, 20, 10), 0);
    control.Scratch({0, 0});
    EXPECT_EQ(MaskAlpha(control, 20, 10), 0) << "a third stamp stays at 0";
    EXPECT_EQ(mask->uploadCount(), 4u) << "every stamp uploads the whole mask";
    // The texture holds what the colours say, and the material is given the mask again.
    EXPECT_EQ(mask->GetPixels32()[10 * 40 + 20].a, 0);
    // Takes the mask away from the material so that the next stamp has to put it back. By then the
    // 4 × 4 brush has cleared all its 16 pixels, which leaves 800 - 16 = 784 showing.
    material->SetTexture("_RenderTex", nullptr);
    control.Scratch({0, 0});
    EXPECT_EQ(material->GetTexture("_RenderTex"), mask);
    EXPECT_EQ(Engine::MaskedForeground::CountShowing(*material), 40 * 20 - 16);
}

// The area's corners map to the mask's edges: (200, -100) becomes (40, 0), one past the last
// column, so the brush starts at 40 - 2 = 38 and only columns 38 and 39 are inside. Each corner
// gets its own control, so the stamps do not add up.
TEST_F(ScratchSurfaceTest, ACornerStampChangesOnlyTheQuarterInsideAndReadsTheBrushAtItsRowWidth) {
    // A brush whose alpha tells its pixel: row r, column c gives 10 × r + c + 1.
    auto brush = std::make_shared<Texture2D>(4, 4);
    std::vector<Color32> pixels;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            pixels.emplace_back(0, 0, 0, static_cast<uint8_t>(10 * r + c + 1));
    brush->SetPixels32(pixels);
    struct Corner {
        Vector2 at;
        int x0, y0;  // the brush's first pixel in the mask
    };
    const Corner corners[] = {
        {{-200, -100}, -2, -2}, {{200, -100}, 38, -2}, {{-200, 100}, -2, 18}, {{200, 100}, 38, 18}};
    for (const auto& corner : corners) {
        auto m = std::make_shared<Material>();
        ScratchAreaControl control(m, brush, foreground, Engine::Rect(-200, -100, 400, 200));
        control.Scratch(corner.at);
        int changed = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) {
                // Turns a mask pixel back into a brush pixel. At the first corner, mask (0, 0) is
                // brush row 2, column 2 with alpha 23, so 232 is expected; reading the clipped
                // brush from its own start would give 254.
                const int bx = x - corner.x0, by = y - corner.y0;
                const bool inside = bx >= 0 && bx < 4 && by >= 0 && by < 4;
                const int expected = inside ? 255 - (10 * by + bx + 1) : 255;
                if (MaskAlpha(control, x, y) != 255) ++changed;
                ASSERT_EQ(MaskAlpha(control, x, y), expected) << x << "," << y;
            }
        // Two columns by two rows. The + 1 in the brush alphas keeps its first pixel above 0, so a
        // touched pixel cannot pass for an unchanged one.
        EXPECT_EQ(changed, 4) << "a quarter of the brush lies inside";
    }
}

// 5000 maps to column 520 of 40. 1e30 is another edge: it does not fit an int, and converting such
// a float is undefined in C++.
TEST_F(ScratchSurfaceTest, AStampFarOutsideChangesNothing) {
    ScratchAreaControl control(material, Filled(4, 4, 255), foreground, Engine::Rect(-200, -100, 400, 200));
    control.Scratch({5000, 5000});
    control.Scratch({-1e30f, 1e30f});
    for (const auto& c : control.MaskColors())
        ASSERT_EQ(c.a, 255);
}

// The first of the four drag points puts the finger down and the three moves raise one update
// each, followed by a single stop. A tap has no move, so it raises neither event.
TEST_F(ScratchSurfaceTest, ADragRaisesUpdatesAndATapNothing) {
    Engine::Screen::SetResolution(800, 600);
    auto canvasObject = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>("Canvas");
    canvasObject->AddComponent<Engine::UI::Canvas>();
    auto area = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(
        "Area", canvasObject->transform());
    std::dynamic_pointer_cast<Engine::UI::RectTransform>(area->transform())->SetSizeDelta({400, 300});
    area->AddComponent<Engine::UI::Image>();
    auto surface = area->AddComponent<ScratchSurface>();
    int updates = 0, stops = 0;
    surface->OnScratchUpdate.Add(surface, [&] { ++updates; });
    surface->OnScratchStop.Add(surface, [&] { ++stops; });
    Frames(1);
    UIDriver::TapAt({400, 300});
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(stops, 0);
    UIDriver::DragAlong({{300, 300}, {340, 300}, {380, 300}, {420, 300}});
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(stops, 1);
    surface->Dispose();
    EXPECT_FALSE(surface->OnScratchUpdate.HasListeners());
}

// A cell with every part its layout can give.
class ScratchCardNumberTest : public Engine::Testing::EngineTest {
protected:
    // Every part is made and assigned before the first UpdateData. ImageCash sits on the IconCash
    // object, so hiding that icon hides the image too. The multiplier icon starts hidden, so the
    // test can see it switched on.
    void SetUp() override {
        EngineTest::SetUp();
        auto root = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>("Cell");
        cell = root->AddComponent<ScratchCardNumber>();
        auto part = [&](const std::string& name) {
            return Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>(name,
                                                                                       root->transform());
        };
        cell->NumberTxt = part("NumberTxt")->AddComponent<Engine::UI::Label>();
        cell->PrizeValueTxt = part("PrizeValueTxt")->AddComponent<Engine::UI::Label>();
        cell->PrizeTypeTxt = part("PrizeTypeTxt")->AddComponent<Engine::UI::Label>();
        cell->IconCoin = part("IconCoin");
        cell->IconCash = part("IconCash");
        cell->ImageCash = cell->IconCash->AddComponent<Engine::UI::Image>();
        cell->MultiplierIcon = part("MultiplierIcon")->AddComponent<Engine::UI::RawImage>();
        cell->MultiplierIcon->sceneObject()->SetActive(false);
    }
    // The type is a plain number, so a test can pass values that are no known prize kind; 1 shows
    // as tokens and 2 as cash.
    std::shared_ptr<ScratchCardNumberVO> Record(int32_t type, uint64_t value, bool winner = false) {
        auto vo = std::make_shared<ScratchCardNumberVO>();
        vo->Number = 42;
        vo->PrizeType = type;
        vo->PrizeValue = value;
        vo->IsWinner = winner;
        return vo;
    }
    std::shared_ptr<ScratchCardNumber> cell;
};

// One cell takes all the records in turn, so each update also has to undo the last: the coin goes
// off when the cash icon comes on. Tokens print plain, cash with a dollar sign and grouping.
TEST_F(ScratchCardNumberTest, ShowsTokensCashAndMultipliersAndRefusesOtherTypes) {
    EXPECT_TRUE(cell->Info()) << "a new cell has an empty record";
    cell->UpdateData(Record(1, 1500));
    EXPECT_EQ(cell->NumberTxt->text(), "42");
    EXPECT_EQ(cell->PrizeValueTxt->text(), "1500");
    EXPECT_EQ(cell->PrizeTypeTxt->text(), "Tokens");
    EXPECT_TRUE(cell->IconCoin->activeSelf());
    EXPECT_FALSE(cell->IconCash->activeSelf());

    const auto ownCashLook = cell->ImageCash->sprite();
    cell->UpdateData(Record(2, 1500));
    EXPECT_EQ(cell->PrizeValueTxt->text(), "$1,500");
    EXPECT_EQ(cell->PrizeTypeTxt->text(), "Dollars");
    EXPECT_FALSE(cell->IconCoin->activeSelf());
    EXPECT_TRUE(cell->IconCash->activeSelf());
    EXPECT_EQ(cell->ImageCash->sprite(), ownCashLook) << "a non-winner keeps the cash icon's image";

    // Type 0 is neither tokens nor cash, yet a multiplier record with it is accepted. Info returns
    // the same pointer, so the cell keeps the record itself and not a copy.
    auto multiplier = Record(0, 0);
    multiplier->Number = -1;
    multiplier->Multiplier = true;
    cell->UpdateData(multiplier);
    EXPECT_TRUE(cell->MultiplierIcon->sceneObject()->activeSelf());
    EXPECT_FALSE(cell->NumberTxt->sceneObject()->activeSelf());
    EXPECT_FALSE(cell->PrizeValueTxt->sceneObject()->activeSelf());
    EXPECT_FALSE(cell->PrizeTypeTxt->sceneObject()->activeSelf());
    EXPECT_EQ(cell->PrizeValueTxt->text(), "");
    EXPECT_EQ(cell->Info(), multiplier);

    // Written as try and catch so that the exception's text can be checked as well as its type.
    try {
        cell->UpdateData(Record(3, 5));
        ADD_FAILURE() << "type 3 was shown";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Prize Type unsupported.");
    }
}

}  // namespace

namespace {

class ScratchCardThemeTest : public Engine::Testing::EngineTest {};

// The JSON leaves out one of the four paths, which then reads as empty without failing the parse.
// Keys and members differ in name: logoPath fills CardLogoPath.
TEST_F(ScratchCardThemeTest, ReadsItsFourPathsAndMissingOnesReadEmpty) {
    using Vexlo::Lotto::Data::ScratchCardThemeVO;
    auto theme = Tarsil::Data::SerializationUtil::DeserializeFromJSONString<ScratchCardThemeVO>(
        R"({"logoPath": "l.png", "backgroundPath": "b.png", "scratchForegroundPath": "f.png"})");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->CardLogoPath, "l.png");
    EXPECT_EQ(theme->CardBackgroundPath, "b.png");
    EXPECT_EQ(theme->ScratchBackgroundPath, "");
    EXPECT_EQ(theme->ScratchForegroundPath, "f.png");
    EXPECT_STREQ(ScratchCardThemeVO::FILE_NAME_TOKEN, "[FILE_NAME]");
    const auto debug = ScratchCardThemeVO::CreateDebug();
    // rfind at position 0 tests for a prefix, so the debug logo path has to start with the
    // persistent data folder.
    EXPECT_EQ(debug->CardLogoPath.rfind(Engine::FileSystem::PersistentDataPath(), 0), 0u);
}

}  // namespace
