#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITreeDump.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;
using namespace Engine::UI;
using Engine::Testing::UIDriver;

namespace {

// Records the UI events an object gets, in order.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string> log;
    void HandlePointerDown(PointerEventData&) override { log.push_back("down"); }
    void HandlePointerUp(PointerEventData&) override { log.push_back("up"); }
    void HandlePointerClick(PointerEventData&) override { log.push_back("click"); }
    void HandlePointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void HandlePointerExit(PointerEventData&) override { log.push_back("exit"); }
    void HandleBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void HandleDrag(PointerEventData&) override { log.push_back("drag"); }
    void HandleEndDrag(PointerEventData&) override { log.push_back("end"); }
};

class UITest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvasObject = SceneObject::CreateWithTransform<RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        Frames(1);  // the canvas takes the screen's size
    }

    static std::shared_ptr<RectTransform> RectOf(const std::shared_ptr<SceneObject>& o) {
        return std::dynamic_pointer_cast<RectTransform>(o->transform());
    }

    std::shared_ptr<SceneObject> Make(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                      Vector2 position, Vector2 size, bool graphic = true) {
        auto o = SceneObject::CreateWithTransform<RectTransform>(name, parent->transform());
        RectOf(o)->SetSizeDelta(size);
        RectOf(o)->SetAnchoredPosition(position);
        if (graphic) o->AddComponent<Image>();
        return o;
    }

    std::shared_ptr<SceneObject> canvasObject;
    std::shared_ptr<Canvas> canvas;
};

TEST_F(UITest, RectFollowsAnchorsPivotAndParentSize) {
    auto parent = Make("Parent", canvasObject, {0, 0}, {400, 200}, false);
    auto stretched = Make("Stretched", parent, {0, 0}, {-20, -20}, false);
    RectOf(stretched)->SetAnchorMin({0, 0});
    RectOf(stretched)->SetAnchorMax({1, 1});
    auto corner = Make("Corner", parent, {10, -10}, {50, 50}, false);
    RectOf(corner)->SetAnchorMin({0, 1});
    RectOf(corner)->SetAnchorMax({0, 1});
    RectOf(corner)->SetPivot({0, 1});
    RectOf(corner)->SetAnchoredPosition({10, -10});

    EXPECT_EQ(RectOf(stretched)->rect(), (Rect{-190, -90, 380, 180}));
    // The top-left corner's child sits 10 in from the parent's top-left corner.
    EXPECT_EQ(RectOf(corner)->localPosition().xy(), (Vector2{-190, 90}));

    RectOf(parent)->SetSizeDelta({600, 300});
    EXPECT_EQ(RectOf(stretched)->rect().size(), (Vector2{580, 280}));
    EXPECT_EQ(RectOf(corner)->anchoredPosition(), (Vector2{10, -10}));
    EXPECT_EQ(RectOf(corner)->localPosition().xy(), (Vector2{-290, 140}));

    const auto before = RectOf(corner)->GetWorldCorners();
    RectOf(corner)->SetPivotWithoutMoving({0.5f, 0.5f});
    const auto after = RectOf(corner)->GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(before[i].x, after[i].x);
        EXPECT_FLOAT_EQ(before[i].y, after[i].y);
    }
    EXPECT_EQ(RectOf(corner)->anchoredPosition(), (Vector2{35, -35}));
}

TEST_F(UITest, CanvasScalerMatchesTheScreen) {
    struct Case {
        int w, h;
        ScreenMatchMode mode;
        float match;
        float expected;
    };
    const Case cases[] = {
        {1600, 1200, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {1600, 600, ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        {1600, 2400, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2.828427f},
        {1600, 600, ScreenMatchMode::Expand, 0, 1},
        {1600, 600, ScreenMatchMode::Shrink, 0, 2},
    };
    auto scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({800, 600});
    for (const auto& c : cases) {
        Screen::SetResolution(c.w, c.h);
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        Frames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(RectOf(canvasObject)->rect().width, c.w / c.expected, 1e-2);
    }
}

TEST_F(UITest, LayoutGroupsLayOutOnTheFramePassOrAtOnceOnARebuild) {
    auto column = Make("Column", canvasObject, {0, 0}, {200, 400}, false);
    auto group = column->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    group->SetPadding({5, 5, 20, 0});
    group->SetChildForceExpandHeight(false);
    std::vector<std::shared_ptr<SceneObject>> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Make("Row" + std::to_string(i), column, {0, 0}, {50, 50}));
        rows.back()->AddComponent<LayoutElement>()->SetPreferredHeight(40.0f + 10 * i);
    }
    auto hidden = Make("Hidden", column, {0, 0}, {50, 50});
    hidden->SetActive(false);

    // Nothing moves until the layout pass.
    EXPECT_EQ(RectOf(rows[1])->anchoredPosition(), (Vector2{0, 0}));
    Frames(1);
    // Top edges: 20, then 20 + 40 + 10, then 70 + 50 + 10; widths fill the padded column.
    const float tops[] = {20, 70, 130};
    for (int i = 0; i < 3; ++i) {
        const auto r = RectOf(rows[i]);
        EXPECT_FLOAT_EQ(r->rect().height, 40.0f + 10 * i);
        EXPECT_FLOAT_EQ(r->rect().width, 190);
        EXPECT_FLOAT_EQ(r->anchoredPosition().y, -tops[i] - r->rect().height / 2) << i;
    }
    EXPECT_FLOAT_EQ(group->PreferredSize(Axis::Vertical), 20 + 40 + 50 + 60 + 20);

    // An immediate rebuild places a new row without a frame.
    auto added = Make("Added", column, {0, 0}, {50, 50});
    added->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(column));
    EXPECT_FLOAT_EQ(RectOf(added)->anchoredPosition().y, -(130 + 60 + 10) - 15);
}

// The frame pass tells sizers from groups from everything else by each component's class: the
// columns mix them in different orders, one fitter is disabled, one column sits outside a canvas.
TEST_F(UITest, TheFramePassSizesAndPlacesByEachComponentsClass) {
    auto outside = SceneObject::CreateWithTransform<RectTransform>("Outside");
    struct Case {
        const char* name;
        bool underCanvas;
        bool imageFirst;
        bool fitterFirst;
        bool fitterEnabled;
        float height;  // after one frame: the rows' 40 + 50 when fitted, else the first 300
    };
    const Case cases[] = {
        {"fitted", true, false, false, true, 90},
        {"image then fitter", true, true, true, true, 90},
        {"fitter disabled", true, true, false, false, 300},
        {"outside a canvas", false, true, true, true, 90},
    };
    std::vector<std::shared_ptr<SceneObject>> columns, firstRows;
    for (const Case& c : cases) {
        auto column = Make(c.name, c.underCanvas ? canvasObject : outside, {0, 0}, {200, 300}, c.imageFirst);
        auto addFitter = [&] {
            auto fitter = column->AddComponent<ContentSizeFitter>();
            fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
            fitter->SetEnabled(c.fitterEnabled);
        };
        if (c.fitterFirst) addFitter();
        column->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
        if (!c.fitterFirst) addFitter();
        for (float h : {40.0f, 50.0f})
            Make("Row", column, {0, 0}, {50, 50})->AddComponent<LayoutElement>()->SetPreferredHeight(h);
        columns.push_back(column);
    }
    Frames(1);
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_FLOAT_EQ(RectOf(columns[i])->rect().height, cases[i].height) << cases[i].name;
        // The group placed its second row below the first in every column.
        const auto second = RectOf(columns[i])->GetChild(1);
        ASSERT_NE(second, nullptr) << cases[i].name;
        EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<RectTransform>(second)->rect().height, 50) << cases[i].name;
    }
}

// The pass walks the roots that hold layout components in the frame it runs: components come and
// go in any order, move to other roots, and roots without any are left alone.
TEST_F(UITest, ThePassFollowsLayoutComponentsAsTheyComeGoAndMove) {
    auto plain = SceneObject::CreateWithTransform<RectTransform>("Plain root");
    auto other = SceneObject::CreateWithTransform<RectTransform>("Other root");
    std::vector<std::shared_ptr<SceneObject>> columns;
    for (int i = 0; i < 6; ++i) {
        auto column =
            Make("Column" + std::to_string(i), i % 2 ? other : canvasObject, {0, 0}, {200, 300}, false);
        column->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
        Make("Row", column, {0, 0}, {50, 50})->AddComponent<LayoutElement>()->SetPreferredHeight(40);
        columns.push_back(column);
    }
    auto rowHeight = [&](size_t i) { return RectOf(columns[i])->GetChild(0)->sceneObject(); };
    auto heightOf = [](const std::shared_ptr<SceneObject>& o) {
        return std::dynamic_pointer_cast<RectTransform>(o->transform())->rect().height;
    };
    // Groups go in an order other than the one they came in; the rest still lay out.
    for (size_t i : {4u, 1u, 0u})
        Runtime::Destroy(columns[i]->GetComponent<VerticalLayoutGroup>());
    Frames(1);  // they lay out once more and go at the frame's end
    for (size_t i = 0; i < columns.size(); ++i)
        RectOf(rowHeight(i))->SetSizeDelta({50, 50});
    Frames(1);
    for (size_t i = 0; i < columns.size(); ++i)
        EXPECT_FLOAT_EQ(heightOf(rowHeight(i)), i == 0 || i == 1 || i == 4 ? 50 : 40) << i;

    // A column moved under a root without layout components takes its group along.
    RectOf(columns[2])->SetParent(plain->transform());
    RectOf(rowHeight(2))->SetSizeDelta({50, 50});
    RectOf(rowHeight(3))->SetSizeDelta({50, 50});
    Frames(1);
    EXPECT_FLOAT_EQ(heightOf(rowHeight(2)), 40);
    EXPECT_FLOAT_EQ(heightOf(rowHeight(3)), 40);
}

TEST_F(UITest, GridFillsRowsOfFixedColumnCount) {
    auto grid = Make("Grid", canvasObject, {0, 0}, {500, 500}, false);
    auto g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    std::vector<std::shared_ptr<SceneObject>> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(Make("Cell" + std::to_string(i), grid, {0, 0}, {10, 10}));
    Frames(1);
    for (int i = 0; i < 7; ++i) {
        const auto r = RectOf(cells[i]);
        EXPECT_EQ(r->rect().size(), (Vector2{100, 50}));
        EXPECT_FLOAT_EQ(r->anchoredPosition().x, (i % 3) * 110.0f + 50) << i;
        EXPECT_FLOAT_EQ(r->anchoredPosition().y, -((i / 3) * 55.0f + 25)) << i;
    }
    EXPECT_FLOAT_EQ(g->PreferredSize(Axis::Vertical), 3 * 55.0f - 5);
}

TEST_F(UITest, TapGoesToTheTopmostGraphicHonouringGroupsAndFlags) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& blocker)> setUp;
        bool buttonTapped;
    };
    const Case cases[] = {
        {"blocker above", [](SceneObject&) {}, false},
        {"group lets rays through",
         [](SceneObject& b) { b.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, true},
        {"not a raycast target", [](SceneObject& b) { b.GetComponent<Image>()->SetRaycastTarget(false); },
         true},
        {"inactive", [](SceneObject& b) { b.SetActive(false); }, true},
        {"faded out still blocks", [](SceneObject& b) { b.AddComponent<CanvasGroup>()->SetAlpha(0); }, false},
        {"moved behind the button", [](SceneObject& b) { b.transform()->SetAsFirstSibling(); }, true},
    };
    for (const auto& c : cases) {
        auto buttonObject = Make("Button", canvasObject, {100, 50}, {200, 80});
        auto button = buttonObject->AddComponent<Button>();
        int clicks = 0;
        button->onClick.Add(canvas.get(), [&] { ++clicks; });
        auto blocker = Make("Blocker", canvasObject, {0, 0}, {1280, 800});
        c.setUp(*blocker);
        UIDriver::Tap(*buttonObject);
        EXPECT_EQ(clicks, c.buttonTapped ? 1 : 0) << c.name;
        Runtime::DestroyImmediate(buttonObject);
        Runtime::DestroyImmediate(blocker);
    }
}

TEST_F(UITest, NearerCanvasDrawsAboveThenSortingOrderThenHierarchy) {
    // Two screens in groups at different depths: the one nearer the camera (more negative z) wins
    // even though it comes first in the hierarchy.
    auto makeScreen = [&](const std::string& name, float z, int order) {
        auto group = SceneObject::Create(name);
        group->transform()->SetLocalPosition({0, 0, z});
        auto root = SceneObject::CreateWithTransform<RectTransform>(name + "Canvas", group->transform());
        root->AddComponent<Canvas>()->SetSortingOrder(order);
        return Make(name + "Panel", root, {0, 0}, {400, 400});
    };
    auto near = makeScreen("Near", -10, 0);
    auto far = makeScreen("Far", 0, 0);
    Frames(1);
    EXPECT_EQ(EventSystem::ObjectAt({640, 400}), near);
    near->transform()->parent()->sceneObject()->transform()->parent()->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(EventSystem::ObjectAt({640, 400}), far) << "same depth: the later in hierarchy";
    far->transform()->parent()->sceneObject()->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(EventSystem::ObjectAt({640, 400}), near) << "same depth: the higher sorting order";
}

TEST_F(UITest, MaskClipsHitsToItsRectangle) {
    auto viewport = Make("Viewport", canvasObject, {0, 0}, {100, 100});
    viewport->AddComponent<Mask>();
    auto inner = Make("Inner", viewport, {0, 0}, {600, 100});
    EXPECT_EQ(EventSystem::ObjectAt({640 + 40, 400}), inner);
    EXPECT_EQ(EventSystem::ObjectAt({640 + 200, 400}), nullptr);
}

TEST_F(UITest, PointerEventsFollowATapAndADrag) {
    EventSystem::SetPixelDragThreshold(10);
    auto target = Make("Target", canvasObject, {0, 0}, {300, 300});
    auto rec = target->AddComponent<Recorder>();
    UIDriver::Tap(*target);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    rec->log.clear();
    UIDriver::Drag(*target, {5, 0}, 2);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}))
        << "a move under the threshold is still a tap";

    rec->log.clear();
    UIDriver::Drag(*target, {60, 0}, 3);
    // The object that handles the drag is the pressed one too, so the release still clicks it.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "drag", "up",
                                                  "click", "end", "exit"}));

    // Inside a parent that takes the drag, the pressed child is released as the drag begins: no click.
    auto child = Make("Child", target, {0, 0}, {100, 100});
    auto childRec = child->AddComponent<Button>();
    int clicks = 0;
    childRec->onClick.Add(canvas.get(), [&] { ++clicks; });
    rec->log.clear();
    UIDriver::Drag(*child, {60, 0}, 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "begin", "drag", "drag", "drag", "end", "exit"}));
}

TEST_F(UITest, SecondTouchIsIgnoredWithoutMultiTouch) {
    auto a = Make("A", canvasObject, {-300, 0}, {200, 200});
    auto b = Make("B", canvasObject, {300, 0}, {200, 200});
    auto recA = a->AddComponent<Recorder>();
    auto recB = b->AddComponent<Recorder>();
    Input::SetMultiTouchEnabled(false);
    UIDriver::Press(*a, 0);
    UIDriver::Press(*b, 1);
    UIDriver::Release(*b, 1);
    UIDriver::Release(*a, 0);
    EXPECT_TRUE(recB->log.empty());
    EXPECT_EQ(recA->log.back(), "exit");
    Input::SetMultiTouchEnabled(true);
    UIDriver::Press(*a, 0);
    UIDriver::Press(*b, 1);
    UIDriver::Release(*b, 1);
    EXPECT_EQ(recB->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    UIDriver::Release(*a, 0);
}

TEST_F(UITest, KeysShowForOneFrame) {
    Input::SimulateKeyDown(KeyCode::Tab);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
    EXPECT_TRUE(Input::GetKey(KeyCode::Tab));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Tab));
    EXPECT_TRUE(Input::GetKey(KeyCode::Tab));
    Input::SimulateKeyUp(KeyCode::Tab);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Tab));
    EXPECT_FALSE(Input::GetKey(KeyCode::Tab));
}

TEST_F(UITest, InputFieldValidatesTypedCharacters) {
    struct Case {
        ContentType type;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {ContentType::Standard, "ab 1\n", "ab 1"},         {ContentType::IntegerNumber, "-1-2a3", "-123"},
        {ContentType::DecimalNumber, "1.2.3", "1.23"},     {ContentType::Alphanumeric, "a_b-9", "ab9"},
        {ContentType::EmailAddress, "a@b@c..d", "a@bc.d"}, {ContentType::Pin, "12ab34", "1234"},
    };
    auto fieldObject = Make("Field", canvasObject, {0, 0}, {300, 60});
    auto field = fieldObject->AddComponent<InputField>();
    for (const auto& c : cases) {
        field->SetText("");
        field->SetContentType(c.type);
        UIDriver::Type(*fieldObject, c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        field->DeactivateInputField();
    }
}

TEST_F(UITest, InputFieldShowsPasswordsAndEndsEditsByTheKeyboard) {
    auto fieldObject = Make("Field", canvasObject, {0, 0}, {300, 60});
    auto labelObject = Make("Text", fieldObject, {0, 0}, {300, 60}, false);
    auto placeholderObject = Make("Placeholder", fieldObject, {0, 0}, {300, 60}, false);
    auto field = fieldObject->AddComponent<InputField>();
    field->SetTextComponent(labelObject->AddComponent<Label>());
    field->SetPlaceholder(placeholderObject->AddComponent<Label>());
    field->SetContentType(ContentType::Password);
    field->SetCharacterLimit(4);
    std::vector<std::string> ends;
    field->onEndEdit.Add(canvas.get(),
                         [&](Object*, const InputField::TextArgs& a) { ends.push_back(a.text); });
    EXPECT_TRUE(field->placeholder()->enabled());

    UIDriver::Type(*fieldObject, "secret");
    EXPECT_EQ(field->text(), "secr");
    EXPECT_EQ(field->textComponent()->text(), "****");
    EXPECT_FALSE(field->placeholder()->enabled());
    field->keyboard()->Finish();
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"secr"}));

    UIDriver::Type(*fieldObject, "");
    field->Backspace();
    field->Backspace();
    EXPECT_EQ(field->text(), "se");
    field->keyboard()->Cancel();
    Frames(1);
    EXPECT_EQ(field->text(), "secr") << "a cancelled edit restores the text";
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(UITest, DumpShowsVisibleObjectsLabelsAndButtons) {
    auto panel = Make("Panel", canvasObject, {0, 0}, {300, 300});
    auto title = Make("Title", panel, {0, 0}, {100, 40}, false);
    title->AddComponent<Label>()->SetText("<b>Hello</b>");
    auto ok = Make("Ok", panel, {0, 0}, {100, 40});
    ok->AddComponent<Button>()->SetInteractable(false);
    auto gone = Make("Gone", panel, {0, 0}, {100, 40});
    gone->AddComponent<CanvasGroup>()->SetAlpha(0);
    SceneObject::Create("NotUI");
    const std::string dump = UITreeDump::Dump(
        [](const SceneObject& o) { return o.name() == "Panel" ? std::string("(screen)") : std::string(); });
    EXPECT_EQ(dump, "Canvas\n  Panel (screen)\n    Title \"<b>Hello</b>\"\n    Ok [button disabled]\n");
}

}  // namespace

namespace {

TEST_F(UITest, ScreenPointsMapThroughTheScaledCanvas) {
    auto scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(2);
    Frames(1);
    auto cell = Make("Cell", canvasObject, {100, 50}, {40, 20});
    Vector2 p;
    ASSERT_TRUE(EventSystem::ScreenPointOf(*cell, p));
    EXPECT_EQ(p, (Vector2{640 + 200, 400 + 100}));
    EXPECT_TRUE(
        RectTransformUtility::RectangleContainsScreenPoint(*RectOf(cell), {640 + 200 + 39, 400 + 100}));
    EXPECT_FALSE(
        RectTransformUtility::RectangleContainsScreenPoint(*RectOf(cell), {640 + 200 + 41, 400 + 100}));
    EXPECT_EQ(canvas->pixelRect(), (Rect{0, 0, 1280, 800}));
    UIDriver::Press(*cell);
    EXPECT_EQ(Input::mousePosition(), p);
    EXPECT_EQ(Input::touchCount(), 1);
    UIDriver::Release(*cell);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
