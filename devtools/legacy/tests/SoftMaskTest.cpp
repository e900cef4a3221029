/*
 * Checks the material values a SoftMask hands to the graphics and labels below it. Each test puts
 * a rectangle under the shared root, calls Init so that the mask attaches a SoftMaskChild to it,
 * runs frames, and reads the shader properties back from the child's material. Images receive the
 * mask in their own texture space, while a label without a canvas receives it in world units. The
 * values are written during frames, so a test has to run at least one after Init or after a resize
 * before reading them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "assets/management/AssetManager.h"
#include "devtools/legacy/SoftMask.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::UI::RectTransform;
using Vexlo::Lotto::UI::SoftMask;
using Vexlo::Lotto::UI::SoftMaskChild;

// A mask of 100 x 100 over graphics and a label, centred pivots, no canvas scaling.
class SoftMaskTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tarsil::AssetManagement::AssetManager::Instance();
        // Every rectangle made by Rect() is parented here, next to the mask area and under the
        // object that carries the mask.
        root = Engine::SceneObject::CreateWithTransform<RectTransform>("Root");
        area = Rect("Area", {100, 100});
        mask = root->AddComponent<SoftMask>();
        mask->MaskArea = area;
        mask->CutOff = 0.25f;
        // No scaling rectangle is assigned in these tests, so _NoOuterClip is still expected to be
        // 0 with this flag on.
        mask->DontClipMaskScalingRect = true;
    }
    std::shared_ptr<RectTransform> Rect(const char* name, Engine::Vector2 size) {
        auto o = Engine::SceneObject::CreateWithTransform<RectTransform>(name, root->transform());
        auto r = std::static_pointer_cast<RectTransform>(o->transform());
        r->SetSizeDelta(size);
        return r;
    }
    static Engine::Vector4 V(const std::shared_ptr<SoftMaskChild>& c, const char* name) {
        return c->Material()->GetVector(name);
    }

    std::shared_ptr<Engine::SceneObject> root;
    std::shared_ptr<RectTransform> area;
    std::shared_ptr<SoftMask> mask;
};

TEST_F(SoftMaskTest, AGraphicGetsTheMaskInItsOwnTextureSpaceEveryFrame) {
    struct Case {
        const char* name;
        Engine::Vector2 size;
        float minX, maxX, uvX;
    };
    const Case cases[] = {{"equal to the mask", {100, 100}, 0, 1, 1},
                          {"twice as wide", {200, 100}, 0.25f, 0.75f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = Rect("Picture", c.size);
        picture->sceneObject()->AddComponent<Engine::UI::Image>();
        // Init runs again for each case, since the new picture has no SoftMaskChild until the mask
        // has gone over its children.
        mask->Init();
        auto child = picture->sceneObject()->GetComponent<SoftMaskChild>();
        ASSERT_NE(child, nullptr);
        ASSERT_NE(child->Material(), nullptr);
        Frames(1);
        EXPECT_NEAR(V(child, "_Min").x, c.minX, 1e-5);
        EXPECT_NEAR(V(child, "_Min").y, 0, 1e-5);
        EXPECT_NEAR(V(child, "_Max").x, c.maxX, 1e-5);
        EXPECT_NEAR(V(child, "_Max").y, 1, 1e-5);
        EXPECT_NEAR(V(child, "_AlphaUV").x, c.uvX, 1e-5);
        EXPECT_NEAR(V(child, "_AlphaUV").y, 1, 1e-5);
        EXPECT_EQ(child->Material()->GetInt("_NoOuterClip"), 0) << "no scaling rectangle";
        EXPECT_FLOAT_EQ(child->Material()->GetFloat("_CutOff"), 0.25f);
        // The picture is removed at once so that the next case's Init finds only its own graphic
        // under the root.
        Engine::Runtime::DestroyImmediate(picture->sceneObject());
    }
}

// The picture's width is the divisor when the mask is mapped into its space. At width 0 the frame
// writes nothing, so _Min does not even exist on the material; once the width is 100, the next
// frame writes finite values without another Init.
TEST_F(SoftMaskTest, AMaskWithoutAreaSkipsTheFrameRatherThanDividingByZero) {
    auto picture = Rect("Picture", {0, 100});
    picture->sceneObject()->AddComponent<Engine::UI::Image>();
    mask->Init();
    auto child = picture->sceneObject()->GetComponent<SoftMaskChild>();
    Frames(2);
    EXPECT_FALSE(child->Material()->HasVector("_Min"));
    picture->SetSizeDelta({100, 100});
    Frames(1);
    EXPECT_TRUE(std::isfinite(V(child, "_Min").x));
}

// The area is 100 wide and centred on x = 30, so it spans 30 - 50 = -20 to 30 + 50 = 80. The
// label's own width of 50 plays no part, because these are world units and not a share of its
// size.
TEST_F(SoftMaskTest, ALabelWithoutACanvasGetsTheMaskInWorldUnitsAndItsParentADisabledMask) {
    area->SetAnchoredPosition({30, 0});
    auto text = Rect("Text", {50, 20});
    text->sceneObject()->AddComponent<Engine::UI::Label>();
    mask->Init();
    auto child = text->sceneObject()->GetComponent<SoftMaskChild>();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->IsText());
    EXPECT_EQ(child->GetCanvas(), nullptr);
    // The fixture adds no Mask itself, so the one found on the label's parent comes from Init.
    auto parentMask = root->GetComponent<Engine::UI::Mask>();
    ASSERT_NE(parentMask, nullptr);
    EXPECT_FALSE(parentMask->enabled());
    Frames(1);
    EXPECT_NEAR(V(child, "_Min").x, -20, 1e-4);
    EXPECT_NEAR(V(child, "_Max").x, 80, 1e-4);
    EXPECT_FALSE(child->Material()->HasVector("_AlphaUV")) << "never set for text";
    EXPECT_EQ(child->Material()->GetInt("_NoOuterClip"), 0);
}

}  // namespace
