/*
 * These tests build small screens under one canvas and drive the controls through both their
 * setters and simulated pointer or keyboard input. Listeners collect the values they are told, so
 * a test can check how often a control notifies as well as where it ends up. Frames are run where
 * a result depends on the layout pass or on start-up. The expected sizes and positions follow from
 * the numbers each test sets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestAssets.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;
using namespace Engine::UI;
using Engine::Testing::UIDriver;

namespace {

// Gives each test a fresh canvas and helpers for objects with a RectTransform. The base SetUp runs
// first, and one frame passes before the test adds its own objects.
class ControlsTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvasObject = SceneObject::CreateWithTransform<RectTransform>("Canvas");
        canvasObject->AddComponent<Canvas>();
        Frames(1);
    }

    // Gives null when the object has a plain transform, so it is meant for objects made with a
    // RectTransform.
    static std::shared_ptr<RectTransform> RectOf(const std::shared_ptr<SceneObject>& o) {
        return std::dynamic_pointer_cast<RectTransform>(o->transform());
    }

    // Without a parent the object goes directly under the canvas. The image is there by default
    // because most objects here serve as something to press or draw; labels are made without it.
    std::shared_ptr<SceneObject> Make(const std::string& name, Vector2 size,
                                      const std::shared_ptr<SceneObject>& parent = nullptr,
                                      bool image = true) {
        auto o = SceneObject::CreateWithTransform<RectTransform>(
            name, (parent ? parent : canvasObject)->transform());
        RectOf(o)->SetSizeDelta(size);
        if (image) o->AddComponent<Image>();
        return o;
    }

    std::shared_ptr<SceneObject> canvasObject;
};

// A prefab in which components refer to other objects by path. The paths start below the prefab's
// root, as in "Column/Ok", so they do not depend on the name the instance gets.
const char* kScreen = R"({
  "name": "Screen",
  "transform": {"type": "Engine.UI.RectTransform", "fields": {"sizeDelta": [1280, 800]}},
  "components": [{"type": "Engine.UI.Canvas", "fields": {"sortingOrder": 3}}],
  "children": [
    {"name": "Column", "transform": {"type": "Engine.UI.RectTransform", "fields": {"sizeDelta": [400, 600]}},
     "components": [{"type": "Engine.UI.VerticalLayoutGroup", "fields": {"spacing": 10, "childForceExpandHeight": false}}],
     "children": [
       {"name": "Ok", "transform": {"type": "Engine.UI.RectTransform"},
        "components": [{"type": "Engine.UI.Image"},
                       {"type": "Engine.UI.Button", "fields": {"targetGraphic": "Column/Ok"}},
                       {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 80}},
                       {"type": "Engine.UI.EventTrigger", "fields": {"triggers": [{"eventID": 4, "persistentCalls": 1}]}}]},
       {"name": "Name", "transform": {"type": "Engine.UI.RectTransform"},
        "components": [{"type": "Engine.UI.Image"},
                       {"type": "Engine.UI.InputField", "fields": {"textComponent": "Column/Name/Text", "contentType": 4}},
                       {"type": "Engine.UI.LayoutElement", "fields": {"preferredHeight": 60}}],
        "children": [{"name": "Text", "transform": {"type": "Engine.UI.RectTransform"},
                      "components": [{"type": "Engine.UI.Label", "fields": {"text": ""}}]}]}
     ]}
  ]
})";

TEST_F(ControlsTest, LayoutsHoldControlsWithTheirReferences) {
    auto bundle = AssetBundle::LoadFromMemory(
        Engine::Testing::ZipArchive({{"Screen.prefab", Engine::Testing::BytesOf(kScreen)}}));
    ASSERT_TRUE(bundle);
    auto prefab = bundle->LoadAsset<Prefab>("Screen.prefab");
    ASSERT_TRUE(prefab);
    auto screen = prefab->Instantiate();
    Frames(1);
    EXPECT_EQ(screen->GetComponent<Canvas>()->sortingOrder(), 3);
    // The instance is a root named after the prefab with "(Clone)" added, and lookups by path must
    // use that name.
    auto ok = UIDriver::Find("Screen(Clone)/Column/Ok");
    ASSERT_TRUE(ok);
    auto button = ok->GetComponent<Button>();
    // The path in the layout must resolve to the instance's own image, not merely to some image.
    EXPECT_EQ(button->targetGraphic(), ok->GetComponent<Image>());
    // The column is 600 high, but its children ask for only 80 + 10 + 60 = 150. With forced
    // expansion off the rest is not shared out, so the button keeps its preferred 80.
    EXPECT_FLOAT_EQ(RectOf(ok)->rect().height, 80);
    EXPECT_EQ(ok->GetComponent<EventTrigger>()->triggers.at(0).callback->GetPersistentEventCount(), 1);
    int clicks = 0;
    button->onClick.Add(screen.get(), [&] { ++clicks; });
    UIDriver::Tap("Screen(Clone)/Column/Ok");
    EXPECT_EQ(clicks, 1);
    UIDriver::Type("Screen(Clone)/Column/Name", "Ann_1");
    auto field = UIDriver::Find("Screen(Clone)/Column/Name")->GetComponent<InputField>();
    // The field's content type rejects the underscore while it is typed, and the label must show
    // the filtered text too.
    EXPECT_EQ(field->text(), "Ann1");
    EXPECT_EQ(field->textComponent()->text(), "Ann1");
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    auto groupObject = Make("Tabs", {600, 100});
    auto group = groupObject->AddComponent<ToggleGroup>();
    std::vector<std::shared_ptr<Toggle>> toggles;
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (int i = 0; i < 3; ++i) {
        objects.push_back(Make("Tab" + std::to_string(i), {100, 100}, groupObject));
        // The centres lie at -200, 0 and 200. Tabs 100 wide therefore do not overlap, and a tap
        // hits exactly one.
        RectOf(objects.back())->SetAnchoredPosition({-200.0f + 200 * i, 0});
        auto check = Make("Check", {10, 10}, objects.back());
        toggles.push_back(objects.back()->AddComponent<Toggle>());
        toggles.back()->SetGraphic(check->GetComponent<Image>());
        toggles.back()->SetGroup(group);
    }
    // Turned on before the listener is added, so this change is not among the recorded ones.
    toggles[0]->SetIsOn(true);
    std::vector<bool> changes;
    toggles[0]->onValueChanged.Add(groupObject.get(),
                                   [&](Object*, const Toggle::ValueArgs& a) { changes.push_back(a.isOn); });
    // Tapping the third tab turns it on, and the group then turns the first one off. The first
    // toggle's listener must hear of that once, although nobody touched that toggle.
    UIDriver::Tap(*objects[2]);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(toggles[2]->graphic()->enabled());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    EXPECT_EQ(changes, (std::vector<bool>{false}));
    // A tap on a toggle that is on would turn it off, which the group refuses while switching off
    // is not allowed.
    UIDriver::Tap(*objects[2]);
    EXPECT_TRUE(toggles[2]->isOn()) << "the last one on stays on";
    // The same tap now succeeds and leaves the group with none on.
    group->SetAllowSwitchOff(true);
    UIDriver::Tap(*objects[2]);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderTakesValuesFromSettersAndDrags) {
    auto bar = Make("Bar", {400, 40});
    auto fill = Make("Fill", {0, 0}, bar);
    // The fill is anchored from the bar's lower left corner. The slider shows its value by moving
    // the fill's upper anchor.
    RectOf(fill)->SetAnchorMin({0, 0});
    auto slider = bar->AddComponent<Slider>();
    slider->SetFillRect(RectOf(fill));
    slider->SetMaxValue(10);
    // With whole numbers on, values are rounded before they are stored and reported.
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.Add(bar.get(),
                               [&](Object*, const Slider::ValueArgs& a) { values.push_back(a.value); });
    // 2.6 rounds to 3, and 3 of 10 puts the fill's right anchor at 0.3.
    slider->SetValue(2.6f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(RectOf(fill)->anchorMax().x, 0.3f);
    // Above the maximum, so the value is clamped to 10.
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // A press at three quarters of the bar, then a drag to its left end.
    UIDriver::PressAt(UIDriver::PointOf(*bar) + Vector2{100, 0});
    // The bar is 400 wide, so 100 right of its centre is 300 / 400 = 0.75 of the range, or 7.5,
    // which rounds to 8.
    EXPECT_FLOAT_EQ(slider->value(), 8);
    // The left end is 200 from the centre. 300 lies beyond it, so the drag also shows that a
    // pointer outside the bar is clamped to the minimum.
    UI::EventSystem::FeedPointerMove(UIDriver::PointOf(*bar) + Vector2{-300, 0});
    Frames(1);
    UIDriver::ReleaseAt(UIDriver::PointOf(*bar) + Vector2{-300, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // One entry per change of value: the release at the point already reached adds none.
    EXPECT_EQ(values, (std::vector<float>{3, 10, 8, 0}));
    // An interactable slider would jump to 8 at this tap, so a value still at 0 shows that the
    // input was ignored.
    slider->SetInteractable(false);
    UIDriver::TapAt(UIDriver::PointOf(*bar) + Vector2{100, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(ControlsTest, DropdownShowsItsChoice) {
    auto o = Make("Country", {300, 60});
    auto caption = Make("Caption", {300, 60}, o, false)->AddComponent<Label>();
    auto dropdown = o->AddComponent<Dropdown>();
    dropdown->SetCaptionText(caption);
    // Adding options refreshes the caption, which shows the first one although nothing has been
    // picked yet.
    dropdown->AddOptions(std::vector<std::string>{"US", "CA", "MX"});
    EXPECT_EQ(caption->text(), "US");
    std::vector<int32_t> picked;
    dropdown->onValueChanged.Add(o.get(),
                                 [&](Object*, const Dropdown::ValueArgs& a) { picked.push_back(a.value); });
    UIDriver::Tap(*o);
    EXPECT_TRUE(dropdown->IsExpanded());
    // Picking does three things at once: it closes the list, changes the caption and notifies the
    // listener.
    dropdown->PickOption(2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->text(), "MX");
    // Index 9 is past the end and is clamped to the last option, 2. The listener hears nothing, so
    // the pick stays the only entry.
    dropdown->SetValueWithoutNotify(9);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(picked, (std::vector<int32_t>{2}));
}

TEST_F(ControlsTest, ScrollViewMovesItsContentByDragsAndNormalisedPosition) {
    auto view = Make("View", {200, 200});
    auto content = Make("Content", {200, 1000}, view);
    // The content hangs from the view's top edge and stretches with its width. With the pivot on
    // its top as well, its y is 0 at the top and grows as it scrolls down.
    RectOf(content)->SetAnchorMin({0, 1});
    RectOf(content)->SetAnchorMax({1, 1});
    RectOf(content)->SetPivot({0.5f, 1});
    // Set again after the anchors: with stretched anchors the width counts as an addition to the
    // parent's, so the 200 given at creation would make it 400 wide.
    RectOf(content)->SetSizeDelta({0, 1000});
    RectOf(content)->SetAnchoredPosition({0, 0});
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(RectOf(content));
    scroll->SetHorizontal(false);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5) << "at the top";
    // 1000 of content in a view of 200 leaves 800 to scroll, and position 0 is the bottom.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(RectOf(content)->anchoredPosition().y, 800, 1e-3);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // From the middle, y = 400, the drag moves the content up by 120 to 520. That reads as 1 - 520
    // / 800 = 0.35. The 50 sideways must have no effect.
    UIDriver::Drag(*view, {50, 120}, 4);
    EXPECT_NEAR(RectOf(content)->anchoredPosition().y, 400 + 120, 1e-3);
    EXPECT_NEAR(RectOf(content)->anchoredPosition().x, 0, 1e-3) << "horizontal scrolling is off";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.35f, 1e-5);
}

TEST_F(ControlsTest, AScaledScrollViewAtAnEndReadsExactlyThatEnd) {
    // Under a scaled parent the content's corners come back from world space with rounding errors:
    // "at the bottom" must still read 0, and the top 1.
    for (float scale : {0.694444f, 0.83f, 1.0f}) {
        SCOPED_TRACE(scale);
        auto panel = Make("Panel", {1000, 1000});
        // The uneven scale and offsets make the corner coordinates inexact in binary, which round
        // numbers could hide.
        panel->transform()->SetLocalScale({scale, scale, scale});
        panel->transform()->SetLocalPosition({13.7f, -41.3f, 0});
        auto view = Make("View", {900, 617.3f}, panel);
        RectOf(view)->SetAnchoredPosition({3.3f, -40.1f});
        auto content = Make("Content", {900, 1320}, view);
        RectOf(content)->SetAnchorMin({0.5f, 1});
        RectOf(content)->SetAnchorMax({0.5f, 1});
        RectOf(content)->SetPivot({0.5f, 1});
        RectOf(content)->SetAnchoredPosition({0, 0});
        auto scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(RectOf(content));
        scroll->SetHorizontal(false);
        // The ends are compared exactly, since code may test for them with ==; a position in
        // between is allowed a small error.
        EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
        scroll->SetVerticalNormalizedPosition(0);
        EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
        scroll->SetVerticalNormalizedPosition(0.25f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5);
        scroll->SetVerticalNormalizedPosition(1);
        EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
        // Removed at once, so the next scale starts without this panel in the scene.
        Runtime::DestroyImmediate(panel);
    }
}

TEST_F(ControlsTest, FittersSizeTheirRectangles) {
    struct Case {
        AspectRatioFitter::AspectMode mode;
        float ratio;
        Vector2 expected;
    };
    // Every logo starts as 300 by 100 in a frame of 600 by 400. Width control keeps 300 and gives
    // 300 / 2 = 150; height control keeps 100 and gives 100 * 2 = 200. At ratio 1 the largest
    // square inside the frame is 400, and the smallest that covers it is 600.
    const Case cases[] = {
        {AspectRatioFitter::AspectMode::WidthControlsHeight, 2, {300, 150}},
        {AspectRatioFitter::AspectMode::HeightControlsWidth, 2, {200, 100}},
        {AspectRatioFitter::AspectMode::FitInParent, 1, {400, 400}},
        {AspectRatioFitter::AspectMode::EnvelopeParent, 1, {600, 600}},
    };
    auto parent = Make("Frame", {600, 400});
    for (const auto& c : cases) {
        auto o = Make("Logo", {300, 100}, parent);
        auto fitter = o->AddComponent<AspectRatioFitter>();
        fitter->SetAspectMode(c.mode);
        fitter->SetAspectRatio(c.ratio);
        Frames(1);
        // The mode is printed as a number, which tells the failing case apart.
        EXPECT_EQ(RectOf(o)->rect().size(), c.expected) << static_cast<int>(c.mode);
        Runtime::DestroyImmediate(o);
    }

    auto row = Make("Row", {10, 10});
    row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(5);
    row->GetComponent<HorizontalLayoutGroup>()->SetPadding({10, 10, 4, 4});
    // The fitter takes the size the layout group on the same object asks for, so the row's initial
    // 10 by 10 does not matter.
    auto sizer = row->AddComponent<ContentSizeFitter>();
    sizer->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    sizer->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (float w : {50.0f, 70.0f}) {
        // The cell's own size of 1 by 1 is a decoy: the LayoutElement's preferred size has to win.
        auto cell = Make("Cell", {1, 1}, row);
        auto e = cell->AddComponent<LayoutElement>();
        e->SetPreferredWidth(w);
        e->SetPreferredHeight(w / 2);
    }
    Frames(1);
    // Widths add up along the row, with one gap between two cells: 145. Across it only the tallest
    // cell counts, 70 / 2 = 35, plus the padding: 43.
    EXPECT_EQ(RectOf(row)->rect().size(), (Vector2{10 + 50 + 5 + 70 + 10, 4 + 35 + 4}));
}

TEST_F(ControlsTest, GraphicsKeepWhatTheyWouldDraw) {
    // Qualified with :: because the fixture's own Make would otherwise hide the global one.
    auto texture = ::Make<Texture2D>(200, 100);
    auto sprite = ::Make<Sprite>(texture, Rect{0, 0, 200, 100}, Vector2{0.5f, 0.5f}, 50.0f);
    auto o = Make("Bar", {10, 10});
    auto image = o->GetComponent<Image>();
    image->SetSprite(sprite);
    // 200 by 100 pixels at 50 per unit, with 100 reference pixels per unit, doubles to 400 by 200.
    image->SetNativeSize();
    EXPECT_EQ(RectOf(o)->rect().size(), (Vector2{400, 200})) << "100 reference pixels per unit over 50";
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    const auto quad = image->BuildMesh().vertices;
    ASSERT_EQ(quad.size(), 4u);
    // Vertices 0 and 2 are opposite corners, so their distance in x is the drawn width: a quarter
    // of 400.
    EXPECT_FLOAT_EQ(quad[2].x - quad[0].x, 100);
    // Nothing to fill means no vertices at all, rather than a quad of zero width.
    image->SetFillAmount(0);
    EXPECT_TRUE(image->BuildMesh().vertices.empty());

    auto label = Make("Title", {10, 10}, nullptr, false)->AddComponent<Label>();
    // The lone "<" between the digits opens no tag, so it must survive while the real tags are
    // removed.
    label->SetText("<color=#FF0000>Win</color> 1 < 2 <b>now</b>");
    EXPECT_EQ(label->parsedText(), "Win 1 < 2 now");
    // Asking for the font material gives the label one of its own. The second call must return
    // that same material with the colour still set.
    label->fontMaterial()->SetColor("_FaceColor", Color::red());
    EXPECT_EQ(label->fontMaterial()->GetColor("_FaceColor"), Color::red());
    EXPECT_FALSE(label->fontSharedMaterial()) << "the shared material is left alone";
}

TEST_F(ControlsTest, ParticlesAndAnimatorsRecordWhatIsAskedOfThem) {
    auto o = SceneObject::Create("Confetti");
    auto particles = o->AddComponent<ParticleSystem>();
    auto child = SceneObject::Create("Sparks", o->transform())->AddComponent<ParticleSystem>();
    // Both must be switched off before the first frame, which would otherwise start them.
    particles->SetPlayOnAwake(false);
    child->SetPlayOnAwake(false);
    Frames(1);
    EXPECT_TRUE(particles->isStopped());
    // Play reaches the particle systems below as well, while Stop(false) stops only the one it is
    // called on.
    particles->Play();
    EXPECT_TRUE(child->isPlaying());
    particles->Emit(30);
    particles->Stop(false);
    EXPECT_TRUE(particles->isStopped());
    EXPECT_TRUE(child->isPlaying());
    // The count of emitted particles is kept after the stop.
    EXPECT_EQ(particles->emittedCount(), 30);

    auto animator = o->AddComponent<Animator>();
    animator->Play("Idle");
    animator->SetTrigger("Open");
    animator->ResetTrigger("Open");
    // The state is readable directly after Play, with no frame in between.
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("Open"));
    // The log keeps every call in order, so a trigger set and then reset still shows up here
    // although it is no longer set.
    EXPECT_EQ(animator->calls(),
              (std::vector<std::string>{"Play:Idle", "SetTrigger:Open", "ResetTrigger:Open"}));
}

}  // namespace
