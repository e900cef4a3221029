/*
 * Starts tween shortcuts on a UI panel, advances the engine's test clock and compares the property
 * they drive with values worked out by hand. The shared fixture builds the panel under a displaced
 * parent, so local and world coordinates differ. Moves and typed text run as parameter tables,
 * while scale, rotation, punch, shake and component values have tests of their own. Most tests set
 * a linear ease right after creating the tween and before time moves, which makes the value at
 * half time the plain midpoint. Killing by target doubles as a check on which object a shortcut
 * registers itself under.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RawImage.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

class ShortcutTest : public Testing::EngineTest {
public:
    // The base class sets up first, because the scene objects made here need a running test
    // engine.
    void SetUp() override {
        EngineTest::SetUp();
        parent = SceneObject::Create("parent");
        // With the parent at x 100, the panel's world x is its local x plus 100, so a shortcut
        // that mixes up the two spaces misses by 100. Y and z agree in both spaces.
        parent->transform()->SetLocalPosition({100, 0, 0});
        object = SceneObject::CreateWithTransform<UI::RectTransform>("panel", parent->transform());
        // The cast gives null if the panel was created with another kind of transform; the first
        // test asserts on that.
        rect = std::dynamic_pointer_cast<UI::RectTransform>(object->transform());
    }

    std::shared_ptr<SceneObject> parent, object;
    std::shared_ptr<UI::RectTransform> rect;
};

// Compares axis by axis with an absolute tolerance of 1e-3, and puts `what` into the failure
// message so that the failing step can be told apart.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

TEST_F(ShortcutTest, RectTransformIsTheObjectsTransform) {
    ASSERT_TRUE(rect);
    EXPECT_EQ(object->GetComponent<UI::RectTransform>(), rect);
    rect->SetLocalPosition({1, 2, 3});
    rect->SetAnchoredPosition({5, 6});
    ExpectNear(rect->localPosition(), {5, 6, 3}, "anchored position is the local x and y");
}

struct MoveCase {
    const char* name;
    // Takes the fixture as an argument because the table is built before any test's SetUp has made
    // the rect.
    std::function<std::shared_ptr<Tween>(ShortcutTest&)> start;
    Vector3 halfWay;  // local position at half time (linear)
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name; otherwise it
// would fall back to dumping the bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class TransformMoves : public ShortcutTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TransformMoves, HalfWayAndEnd) {
    // Three different coordinates, so that a write to the wrong axis or a lost z shows up in the
    // comparison.
    rect->SetLocalPosition({10, 20, 30});
    auto t = GetParam().start(*this);
    t->SetEase(Ease::Linear);
    Advance(0.5);
    ExpectNear(rect->localPosition(), GetParam().halfWay, GetParam().name);
    // The count also proves that the move is one tween and is still active at half time.
    EXPECT_EQ(Tweens::Kill(rect), 1) << "the transform is the target";
}

// The moves last 1 s and start at (10, 20, 30), so an absolute move to 30 in x is at (10 + 30) / 2
// = 20 half way. The relative one adds its argument to the start: y runs from 20 to 20 + 120 = 140
// and passes 80.
INSTANTIATE_TEST_SUITE_P(
    Moves, TransformMoves,
    ::testing::Values(
        MoveCase{"Anchored",
                 [](ShortcutTest& s) {
                     return MoveAnchored(s.rect, {30, 40}, 1);
                 },
                 {20, 30, 30}},
        MoveCase{"AnchoredX", [](ShortcutTest& s) { return MoveAnchoredX(s.rect, 30, 1); }, {20, 20, 30}},
        MoveCase{"AnchoredY", [](ShortcutTest& s) { return MoveAnchoredY(s.rect, 40, 1); }, {10, 30, 30}},
        MoveCase{"Local",
                 [](ShortcutTest& s) {
                     return MoveLocal(s.rect, {30, 40, 50}, 1);
                 },
                 {20, 30, 40}},
        MoveCase{"LocalX", [](ShortcutTest& s) { return MoveLocalX(s.rect, 30, 1); }, {20, 20, 30}},
        MoveCase{"LocalY", [](ShortcutTest& s) { return MoveLocalY(s.rect, 40, 1); }, {10, 30, 30}},
        MoveCase{"LocalXY",
                 [](ShortcutTest& s) {
                     return MoveLocalXY(s.rect, {30, 40}, 1);
                 },
                 {20, 30, 30}},
        MoveCase{"LocalZ", [](ShortcutTest& s) { return MoveLocalZ(s.rect, 50, 1); }, {10, 20, 40}},
        // World x 130 is local x 30 under the parent at x 100.
        MoveCase{"WorldX", [](ShortcutTest& s) { return MoveX(s.rect, 130, 1); }, {20, 20, 30}},
        MoveCase{"WorldY", [](ShortcutTest& s) { return MoveY(s.rect, 40, 1); }, {10, 30, 30}},
        MoveCase{"RelativeFromHere",
                 [](ShortcutTest& s) { return MoveAnchoredY(s.rect, 120, 1)->SetRelative(); },
                 {10, 80, 30}},
        MoveCase{"FromAnOffsetBackHere",
                 [](ShortcutTest& s) {
                     // From() swaps the ends: the panel starts at (0, 120) and returns to (10,
                     // 20), so half way it is at (5, 70), with z untouched.
                     return MoveAnchored(s.rect, {0, 120}, 1)->From();
                 },
                 {5, 70, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShortcutTest, ScalesAndSize) {
    Scale(rect, 3, 1)->SetEase(Ease::Linear);
    Advance(0.5);
    ExpectNear(rect->localScale(), {2, 2, 2}, "uniform");
    // Without this kill the uniform tween would go on writing y as well and fight the ScaleY tween
    // below.
    Tweens::Kill(rect);
    ScaleY(rect, 0, 1)->SetEase(Ease::Linear);
    // Waits out the first second, while ScaleY brings y from 2 to 0. Its start is read after that
    // as (2, 0, 2), so half way to (4, 2, 2) is (3, 1, 2); a start read at creation would give y
    // 2.
    Scale(rect, Vector3{4, 2, 2}, 1)->SetEase(Ease::Linear)->SetDelay(1);
    Advance(1);
    ExpectNear(rect->localScale(), {2, 0, 2}, "one axis");
    Advance(0.5);
    ExpectNear(rect->localScale(), {3, 1, 2}, "per axis, from where it was");

    rect->SetSizeDelta({100, 0});
    ResizeDelta(rect, {100, 300}, 1)->SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_NEAR(rect->sizeDelta().y, 150, 1e-3);
}

TEST_F(ShortcutTest, RotationTakesTheShortestWay) {
    // From 350 to 10 degrees the short way is 20 degrees through 0. Interpolating the Euler
    // numbers would pass (350 + 10) / 2 = 180 instead.
    rect->SetLocalEulerAngles({0, 0, 350});
    RotateLocal(rect, {0, 0, 10}, 1)->SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_NEAR(Quaternion::Angle(rect->localRotation(), Quaternion::Euler(0, 0, 0)), 0, 0.05);
    Advance(0.5);
    EXPECT_NEAR(Quaternion::Angle(rect->localRotation(), Quaternion::Euler(0, 0, 10)), 0, 0.05);
}

TEST_F(ShortcutTest, RelativeRotationTurnsAboutTheLocalAxes) {
    rect->SetLocalEulerAngles({0, 0, 90});
    RotateLocalBy(rect, {90, 0, 0}, 1)->SetEase(Ease::Linear);
    Advance(0.5);
    // The added turn is multiplied on the right of the starting rotation, which makes it a turn
    // about the object's own axes. Half time applies 45 of the 90 degrees.
    const Quaternion half = Quaternion::Euler(0, 0, 90) * Quaternion::Euler(45, 0, 0);
    EXPECT_NEAR(Quaternion::Angle(rect->localRotation(), half), 0, 0.05);
    Advance(0.5);
    const Quaternion end = Quaternion::Euler(0, 0, 90) * Quaternion::Euler(90, 0, 0);
    EXPECT_NEAR(Quaternion::Angle(rect->localRotation(), end), 0, 0.05);
    // Not the same as turning about the parent's x axis.
    EXPECT_GT(Quaternion::Angle(rect->localRotation(), Quaternion::Euler(90, 0, 90)), 1);
}

TEST_F(ShortcutTest, PunchSpringsOutAndEndsWhereItStarted) {
    rect->SetLocalScale({1, 1, 1});
    PunchScale(rect, {0.2f, 0.2f, 0}, 0.5f, 5, 0)->SetEase(Ease::Linear);
    float highest = 1, lowest = 1;
    // The 0.5 s punch ends on the thirtieth frame, so these 29 samples all lie inside it and the
    // end is checked separately.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        highest = std::max(highest, rect->localScale().x);
        lowest = std::min(lowest, rect->localScale().x);
    }
    // The peak must come close to the full punch of 0.2 on top of scale 1, yet not exceed it.
    EXPECT_GT(highest, 1.15f);
    EXPECT_LE(highest, 1.2f + 1e-4f);
    EXPECT_GE(lowest, 1 - 1e-4f);  // elasticity 0: never back past the start
    Frames(1);
    ExpectNear(rect->localScale(), {1, 1, 1}, "at the end");

    rect->SetLocalPosition({5, 5, 0});
    PunchPosition(rect, {0, 10, 0}, 0.5f, 5, 1)->SetEase(Ease::Linear);
    // Starts at the resting y of 5, so falling below 0 means a swing of more than 5 to the
    // opposite side of the upward punch.
    lowest = 5;
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        lowest = std::min(lowest, rect->localPosition().y);
    }
    EXPECT_LT(lowest, 0);  // elasticity 1: swings back past the start
    Frames(1);
    ExpectNear(rect->localPosition(), {5, 5, 0}, "at the end");
}

TEST_F(ShortcutTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    rect->SetLocalPosition({10, 10, 0});
    ShakePosition(rect, 0.6f, 3, 20, 45, true, false)->SetEase(Ease::Linear);
    float farthest = 0;
    // 35 of the 36 frames in 0.6 s; the last one, which must restore the start, is stepped after
    // the loop.
    for (int i = 0; i < 35; ++i) {
        Frames(1);
        const Vector3 off = rect->localPosition() - Vector3{10, 10, 0};
        farthest = std::max(farthest, off.Magnitude());
        EXPECT_EQ(off.z, 0);
        // The start is a whole number, so the offset is whole exactly when the position is.
        EXPECT_EQ(off.x, std::round(off.x));  // snapped to whole units
    }
    EXPECT_GT(farthest, 1);
    // Rounding shifts x and y by at most 0.5 each, which lengthens the offset by at most sqrt(0.25
    // + 0.25), about 0.71.
    EXPECT_LE(farthest, 3 + std::sqrt(0.5f));  // each axis rounded
    Frames(1);
    ExpectNear(rect->localPosition(), {10, 10, 0}, "at the end");

    rect->SetLocalEulerAngles({0, 0, 0});
    ShakeRotation(rect, 0.6f, 3, 20, 45, false);
    float most = 0;
    for (int i = 0; i < 35; ++i) {
        Frames(1);
        // The angle from the identity measures the total deflection whatever axis the shake picks,
        // so one bound covers them all.
        most = std::max(most, Quaternion::Angle(rect->localRotation(), Quaternion::identity()));
    }
    EXPECT_GT(most, 0.5f);
    EXPECT_LE(most, 3.05f);
    Frames(1);
    EXPECT_NEAR(Quaternion::Angle(rect->localRotation(), Quaternion::identity()), 0, 0.05);
}

TEST_F(ShortcutTest, UiValues) {
    auto group = object->AddComponent<UI::CanvasGroup>();
    auto image = object->AddComponent<UI::Image>();
    auto raw = object->AddComponent<UI::RawImage>();
    auto label = object->AddComponent<UI::Label>();
    auto slider = object->AddComponent<UI::Slider>();
    auto scroll = object->AddComponent<UI::ScrollRect>();
    auto material = Make<Material>();
    // Starts at 1 so that this property falls while "_Alpha" rises, which shows that two tweens on
    // one material keep to their own property.
    material->SetFloat("_bwBlend", 1);
    image->SetFillAmount(0);
    scroll->SetNormalizedPosition({1, 1});

    // Held as the base type, so that tweens of different value types can be given the same ease in
    // one loop.
    const std::shared_ptr<Tween> tweens[] = {
        Fade(group, 0, 1),
        Fade(raw, 0, 1),
        ColorTo(image, Color{0, 0, 1, 0}, 1),
        Fill(image, 1, 1),
        Fade(label, 0.5f, 1),
        FloatTo(material, "_Alpha", 1, 1),
        FloatTo(material, "_bwBlend", 0, 1),
        ValueTo(slider, 0.5f, 1),
        ScrollTo(scroll, {0, 0}, 1),
    };
    for (const auto& t : tweens)
        t->SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_NEAR(group->alpha(), 0.5, 1e-4);
    EXPECT_NEAR(raw->color().a, 0.5, 1e-4);
    EXPECT_NEAR(image->color().r, 0.5, 1e-4);
    // Blue is 1 at both ends of the colour tween and must not dip in between.
    EXPECT_NEAR(image->color().b, 1, 1e-4);
    EXPECT_NEAR(image->color().a, 0.5, 1e-4);
    EXPECT_NEAR(image->fillAmount(), 0.5, 1e-4);
    // Fades from 1 to 0.5, so half way it is at 0.75; the slider below goes from 0 to 0.5 and is
    // at 0.25.
    EXPECT_NEAR(label->color().a, 0.75, 1e-4);
    EXPECT_NEAR(material->GetFloat("_Alpha"), 0.5, 1e-4);
    EXPECT_NEAR(material->GetFloat("_bwBlend"), 0.5, 1e-4);
    EXPECT_NEAR(slider->value(), 0.25, 1e-4);
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.5, 1e-4);

    // Each element is its own tweens' target: killing the image's leaves the others running.
    EXPECT_EQ(Tweens::Kill(image), 2);
    EXPECT_EQ(Tweens::Kill(material), 2);
    EXPECT_EQ(Tweens::Kill(scroll), 1);
    // With a duration of zero the jump needs no ease and is done within the next advance.
    ScrollHorizontalTo(scroll, 1, 0);
    Advance(0.5);
    // The group's fade was not killed and has now run its full second, while the image's fill
    // below stays at the 0.5 where its kill left it.
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_NEAR(image->fillAmount(), 0.5, 1e-4);
    EXPECT_NEAR(slider->value(), 0.5, 1e-4);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1);
    ScrollVerticalTo(scroll, 1, 1)->SetEase(Ease::Linear);
    Advance(0.5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75, 1e-4);  // from 0.5, where the kill left it
}

struct TypeCase {
    const char* name;
    std::string text;
    bool rich;
    double at;  // of 1 s
    std::string shown;
};

void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.name;
}

class Typewriter : public ShortcutTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(Typewriter, WritesTheTextOut) {
    auto label = object->AddComponent<UI::Label>();
    // Leftover text makes the "Nothing yet" case meaningful: the label must be emptied before the
    // first character is due.
    label->SetText("old");
    TypeText(label, GetParam().text, 1, GetParam().rich)->SetEase(Ease::Linear);
    Advance(GetParam().at);
    EXPECT_EQ(label->text(), GetParam().shown) << GetParam().name;
}

// The number of characters shown is the share of time times the visible characters. For
// "COMPLETED", 0.34 * 9 = 3.06 gives three and 0.05 * 9 = 0.45 none. Rich tags don't count: "ABCD"
// at 0.75 shows three letters plus the opening tag. With rich text off, "A<b>" is four characters
// and half is "A<". The accented text is three characters in five bytes, and 0.67 * 3 = 2.01 must
// not cut one in two.
INSTANTIATE_TEST_SUITE_P(
    Texts, Typewriter,
    ::testing::Values(TypeCase{"Plain", "COMPLETED", true, 0.34, "COM"},
                      TypeCase{"Nothing yet", "COMPLETED", true, 0.05, ""},
                      TypeCase{"All at the end", "COMPLETED", true, 1.0, "COMPLETED"},
                      TypeCase{"Tags come whole", "AB<color=#7e0202>CD</color>", true, 0.75,
                               "AB<color=#7e0202>C"},
                      TypeCase{"Closing tags at the end", "AB<color=#7e0202>CD</color>", true, 1.0,
                               "AB<color=#7e0202>CD</color>"},
                      TypeCase{"Tags as text without rich text", "A<b>", false, 0.5, "A<"},
                      TypeCase{"Multibyte characters", "\xC3\xA9t\xC3\xA9", true, 0.67, "\xC3\xA9t"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in test names, so "Nothing yet"
        // becomes "Nothing_yet".
        std::string n = info.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(ShortcutTest, NoTargetIsAClearError) {
    EXPECT_THROW(MoveAnchored(nullptr, {0, 0}, 1), std::invalid_argument);
    EXPECT_THROW(Scale(nullptr, 1.0f, 1), std::invalid_argument);
    // The null pointer is typed because Fade has several overloads, and a bare nullptr would not
    // tell which is meant.
    EXPECT_THROW(Fade(std::shared_ptr<UI::CanvasGroup>(), 1, 1), std::invalid_argument);
    EXPECT_THROW(TypeText(nullptr, "x", 1), std::invalid_argument);
    // The calls must throw before they register anything, or a tween without a target would stay
    // behind.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
