// The frame's layout pass lays out only the subtrees whose layout reads something that changed;
// every frame of every case must leave each rect transform exactly as a pass over the whole scene
// does, to the bit, and a frame in which nothing changed lays out nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

std::shared_ptr<RectTransform> RectOf(const std::shared_ptr<SceneObject>& o) {
    return std::dynamic_pointer_cast<RectTransform>(o->transform());
}

// The objects of a case by name.
struct World {
    // Holds the objects by the names the cases use. Lookups go through at(), so a misspelt name
    // throws instead of yielding a null object.
    std::map<std::string, std::shared_ptr<SceneObject>> objects;

    std::shared_ptr<SceneObject> Make(const std::string& name, const std::string& parent, Vector2 size) {
        // An empty parent name makes a root; any other parent has to be made before its children.
        auto o = SceneObject::CreateWithTransform<RectTransform>(
            name, parent.empty() ? nullptr : objects.at(parent)->transform());
        RectOf(o)->SetSizeDelta(size);
        objects[name] = o;
        return o;
    }
    std::shared_ptr<SceneObject> operator[](const std::string& name) const { return objects.at(name); }
    std::shared_ptr<RectTransform> rect(const std::string& name) const { return RectOf(objects.at(name)); }
    template <typename T>
    std::shared_ptr<T> get(const std::string& name) const {
        return objects.at(name)->GetComponent<T>();
    }
};

// Every rect transform of the scene, in hierarchy order, with the bits of what places it.
std::string Snapshot() {
    std::string out;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const Transform&, const std::string&)> walk = [&](const Transform& t,
                                                                         const std::string& path) {
        auto o = t.sceneObject();
        if (!o) return;
        const std::string here = path + "/" + o->name();
        // A plain transform gets no line, but its children are still walked. Inactive objects are
        // listed too, so a difference in a hidden subtree also counts.
        if (auto* r = dynamic_cast<const RectTransform*>(&t)) {
            const Vector2 values[] = {r->anchorMin(), r->anchorMax(), r->pivot(), r->sizeDelta()};
            const Vector3 position = r->localPosition();
            // The raw bytes are kept instead of printed numbers: rounding in the text could hide a
            // difference in the last bit, and 0 and -0 would compare equal as floats.
            std::string bits(sizeof values + sizeof position, '\0');
            std::memcpy(bits.data(), values, sizeof values);
            // The position is copied directly behind the four vectors, filling the rest of the
            // buffer.
            std::memcpy(bits.data() + sizeof values, &position, sizeof position);
            out += here + (o->activeInHierarchy() ? " on " : " off ") + bits + "\n";
        }
        for (size_t i = 0; i < t.childCount(); ++i)
            walk(*t.GetChild(i), here);
    };
    for (auto& root : Runtime::RootObjects())
        walk(*root->transform(), "");
    return out;
}

// One scene with its scripted changes. The script must depend on nothing but the frame number,
// because each case is run twice and the two runs are compared frame by frame.
struct Case {
    const char* name;
    std::function<void(World&)> build;
    // What the frame of that number (from 1) changes before it runs.
    std::function<void(World&, int)> act;
    // Leaves at least three quiet frames after the last change (17 of 20 in the first case), so
    // that the layout has settled by the end.
    int frames;
};

void MakeCanvas(World& w) {
    auto canvas = w.Make("Canvas", "", {0, 0});
    canvas->AddComponent<Canvas>();
    auto scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    // The same as the resolution the comparison starts with, so the scale begins at 1. At 1600 by
    // 900 the width ratio is 1.25 and the height ratio 1.125, which makes the choice between them
    // matter.
    scaler->SetReferenceResolution({1280, 800});
}

// A row of labels that sizes itself to them, in a column with a fitted height.
void Labels(World& w) {
    // Builds a chain of dependencies: a label's text decides its row's width through the row's
    // fitter, and the rows' heights decide that of the column.
    MakeCanvas(w);
    w.Make("Column", "Canvas", {600, 500})->AddComponent<VerticalLayoutGroup>()->SetSpacing(3);
    w["Column"]->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int r = 0; r < 3; ++r) {
        const std::string row = "Row" + std::to_string(r);
        auto group = w.Make(row, "Column", {100, 40})->AddComponent<HorizontalLayoutGroup>();
        // Without forced expansion the labels keep the width of their text, so a change of text
        // moves the ones after it.
        group->SetChildForceExpandWidth(false);
        group->SetPadding({2, 3, 1, 1});
        w[row]->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (int c = 0; c < 3; ++c) {
            const std::string name = row + "Label" + std::to_string(c);
            w.Make(name, row, {10, 10})
                ->AddComponent<Label>()
                ->SetText("Prize " + std::to_string(r * 10 + c));
        }
    }
}

// A scrolled column of rows inside a viewport.
void Scroller(World& w) {
    MakeCanvas(w);
    auto viewport = w.Make("Viewport", "Canvas", {400, 300});
    // Starts with no height of its own; the fitter supplies it from the rows.
    auto content = w.Make("Content", "Viewport", {400, 0});
    RectOf(content)->SetAnchorMin({0, 1});
    RectOf(content)->SetAnchorMax({1, 1});
    RectOf(content)->SetPivot({0.5f, 1});
    content->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The heights repeat as 30, 37.3, 44.6 and 51.9. Twenty rows come to 819 before any spacing,
    // well over the viewport's 300, so there is something to scroll. The fractions also give
    // rounding a chance to differ.
    for (int i = 0; i < 20; ++i)
        w.Make("Row" + std::to_string(i), "Content", {50, 50})
            ->AddComponent<LayoutElement>()
            ->SetPreferredHeight(30.0f + static_cast<float>(i % 4) * 7.3f);
    auto scroll = viewport->AddComponent<ScrollRect>();
    scroll->SetViewport(RectOf(viewport));
    scroll->SetContent(RectOf(content));
    // Only the vertical position is left for the case to drive.
    scroll->SetHorizontal(false);
}

// Two groups and a grid; children move between them, change order, come and go.
void Groups(World& w) {
    MakeCanvas(w);
    auto left = w.Make("Left", "Canvas", {300, 400});
    left->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
    auto right = w.Make("Right", "Canvas", {300, 400});
    RectOf(right)->SetAnchoredPosition({320, 0});
    auto h = right->AddComponent<HorizontalLayoutGroup>();
    // The row places its children but leaves their widths alone, so R0 to R3 keep 30, 40, 50 and
    // 60 and a child's own size feeds into the layout.
    h->SetChildControlWidth(false);
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    auto grid = w.Make("Grid", "Canvas", {0, 0});
    // Stretched over the left half of the canvas, so a change of the canvas's size reaches the
    // grid without anyone touching it.
    RectOf(grid)->SetAnchorMin({0, 0});
    RectOf(grid)->SetAnchorMax({0.5f, 1});
    auto g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({70, 45});
    g->SetSpacing({5, 5});
    for (int i = 0; i < 4; ++i) {
        w.Make("L" + std::to_string(i), "Left", {40, 40})->AddComponent<LayoutElement>()->SetMinHeight(20);
        w.Make("R" + std::to_string(i), "Right", {30.0f + 10 * i, 40});
    }
    for (int i = 0; i < 9; ++i)
        w.Make("Cell" + std::to_string(i), "Grid", {10, 10})->AddComponent<Image>();
    // One level below a grid cell: a cell of 70 by 45 fits a badge of 70 by 35 at ratio 2. A new
    // cell size must therefore be carried on to the cell's child.
    auto badge = w.Make("Badge", "Cell4", {20, 20});
    auto fitter = badge->AddComponent<AspectRatioFitter>();
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    fitter->SetAspectRatio(2);
}

// Changes are spaced out so that most are followed by a quiet frame. That shows both that a change
// is picked up and that its effect does not depend on a later one.
const Case kCases[] = {
    {"a text change", Labels,
     [](World& w, int f) {
         if (f == 4) w.get<Label>("Row1Label2")->SetText("Grand Prize 1,000,000");
         if (f == 7) w.get<Label>("Row0Label0")->SetFontSize(50);
         // An empty text and a disabled label are separate steps, as either may change what the
         // label asks of its row.
         if (f == 9) w.get<Label>("Row2Label1")->SetText("");
         if (f == 11) w.get<Label>("Row2Label1")->SetEnabled(false);
         // A component added later starts to decide the width in place of the text; frame 15 then
         // changes a value on that component.
         if (f == 13) w["Row0Label1"]->AddComponent<LayoutElement>()->SetPreferredWidth(222);
         if (f == 15) w.get<LayoutElement>("Row0Label1")->SetPreferredWidth(111);
         if (f == 17) w.get<HorizontalLayoutGroup>("Row1")->SetPadding({9, 9, 4, 4});
     },
     20},
    {"a scroll", Scroller,
     [](World& w, int f) {
         // Runs from 0.89 in frame 3 to 0.01 in frame 11, a scroll nearly to the bottom with a
         // change in every frame.
         if (f >= 3 && f < 12)
             w.get<ScrollRect>("Viewport")->SetVerticalNormalizedPosition(1 - 0.11f * (f - 2));
         // The row grows from 51.9 to 90 while the view is near its lower end, so the content's
         // height changes under a scrolled position.
         if (f == 14) w.get<LayoutElement>("Row3")->SetPreferredHeight(90);
         if (f == 16) w.rect("Viewport")->SetSizeDelta({300, 200});
     },
     20},
    {"a re-parenting", Groups,
     [](World& w, int f) {
         // Moving a child concerns two groups: the one it leaves has to close the gap and the one
         // it joins has to make room. The two values of the flag cover both ways of carrying the
         // position over.
         if (f == 3) w.rect("L1")->SetParent(w.rect("Right"), false);
         if (f == 5) w.rect("R0")->SetParent(w.rect("Left"), true);
         // Only the order changes here, no size and no parent, yet the children must be placed
         // anew.
         if (f == 7) w.rect("L2")->SetAsFirstSibling();
         // An inactive child gives up its place in the row and takes it back two frames later.
         if (f == 9) w["R2"]->SetActive(false);
         if (f == 11) w["R2"]->SetActive(true);
         if (f == 12) w.rect("Cell3")->SetParent(w.rect("Canvas"), false);
         // The cells after the destroyed one have to move up.
         if (f == 14) w["Cell5"]->Destroy();
         if (f == 16) w["Left"]->SetActive(false);
         if (f == 18) w["Left"]->SetActive(true);
     },
     21},
    {"sizes and settings", Groups,
     [](World& w, int f) {
         if (f == 3) w.get<GridLayoutGroup>("Grid")->SetSpacing({12, 2});
         // Reaches the groups only through the canvas, whose scaler reads the screen.
         if (f == 5) Screen::SetResolution(1600, 900);
         if (f == 7) w.get<GridLayoutGroup>("Grid")->SetCellSize({90, 30});
         // While the group is off nobody places L0, so the size set in frame 10 stands until the
         // group is back on in frame 11.
         if (f == 9) w.get<VerticalLayoutGroup>("Left")->SetEnabled(false);
         if (f == 10) w.rect("L0")->SetSizeDelta({77, 77});
         if (f == 11) w.get<VerticalLayoutGroup>("Left")->SetEnabled(true);
         if (f == 13) w.get<LayoutElement>("L3")->SetIgnoreLayout(true);
         if (f == 15) w.get<AspectRatioFitter>("Badge")->SetAspectRatio(0.5f);
         if (f == 17) w.get<CanvasScaler>("Canvas")->SetMatchWidthOrHeight(1);
         // The flag to ignore the layout goes with the component, so L3 counts in the column
         // again.
         if (f == 19) Runtime::Destroy(w.get<LayoutElement>("L3"));
     },
     22},
    {"a child moved in a group", Groups,
     [](World& w, int f) {
         // A tween moving children the groups place: every pass puts them back.
         if (f >= 3 && f < 9) w.rect("L1")->SetAnchoredPosition({static_cast<float>(f) * 3, 5});
         if (f >= 3 && f < 9) w.rect("Cell1")->SetLocalPosition({1, static_cast<float>(f), 0});
         if (f == 10) w.rect("Badge")->SetAnchoredPosition({4, 4});
         // No group places the grid itself, so unlike the moves above this one must last.
         if (f == 12) w.rect("Grid")->SetAnchoredPosition({8, 8});
     },
     15},
};

class LayoutMarksTest : public Engine::Testing::EngineTest {};

// Plays each case twice, first with the pass over the whole scene and then with the marked one,
// and demands identical snapshots after every frame. The whole pass serves as the reference, so no
// expected positions are written down.
TEST_F(LayoutMarksTest, TheMarkedPassLaysOutWhatTheWholePassDoes) {
    for (const Case& c : kCases) {
        std::vector<std::string> frames[2];
        std::vector<size_t> laid;
        for (int marked = 0; marked < 2; ++marked) {
            // A case may change the resolution, and without this reset the second run would start
            // from another screen size than the first.
            Screen::SetResolution(1280, 800);
            LayoutRebuilder::SetMarkedOnly(marked == 1);
            World w;
            c.build(w);
            for (int f = 1; f <= c.frames; ++f) {
                c.act(w, f);
                Frames(1);
                frames[marked].push_back(Snapshot());
                // The count is of interest only for the marked run, as the whole pass makes no
                // attempt to skip anything.
                if (marked) laid.push_back(LayoutRebuilder::subtreesLaid());
            }
            // Destroying the roots takes their children along.
            for (auto& [name, o] : w.objects)
                if (!o->transform()->parent()) o->Destroy();
            w.objects.clear();
            // Lets the destruction take effect before the next scene is built; leftovers would
            // show up in its snapshots.
            Frames(1);
        }
        // Must hold before the loop below, which indexes both lists by the same frame.
        ASSERT_EQ(frames[0].size(), frames[1].size());
        for (size_t f = 0; f < frames[0].size(); ++f)
            EXPECT_TRUE(frames[0][f] == frames[1][f]) << c.name << ": frame " << f + 1;
        // Something was laid out, and the frames before the end settled to laying out nothing.
        EXPECT_GT(laid.front(), 0u) << c.name;
        EXPECT_EQ(laid.back(), 0u) << c.name;
    }
}

// An idle scene lays out nothing: a screen of groups, settled, costs the pass no subtree until
// something changes, and then only the subtree that reads it.
TEST_F(LayoutMarksTest, AnIdleSceneLaysOutNothingAndAChangeOnlyItsSubtree) {
    World w;
    Groups(w);
    Labels(w);
    // Gives both scenes time to settle, since the first passes have everything to lay out.
    Frames(5);
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        // The count covers the latest pass only, so the work of the settling frames does not show
        // in it.
        EXPECT_EQ(LayoutRebuilder::subtreesLaid(), 0u);
    }
    // A label's text reaches up through the groups that size to it: one subtree, the column's.
    w.get<Label>("Row1Label0")->SetText("A longer text than before");
    Frames(1);
    EXPECT_EQ(LayoutRebuilder::subtreesLaid(), 1u);
    // The row's fitter must have followed the new text in that same frame, so a single marked
    // subtree was enough.
    EXPECT_FLOAT_EQ(w.rect("Row1")->rect().width,
                    LayoutUtility::GetPreferredSize(*w.rect("Row1"), Axis::Horizontal));
    // A move of an object no group places lays out nothing.
    w.rect("Right")->SetAnchoredPosition({330, 0});
    Frames(3);
    EXPECT_EQ(LayoutRebuilder::subtreesLaid(), 0u);
    // The position stays as set, which shows that the passes did not put the object back.
    EXPECT_EQ(w.rect("Right")->anchoredPosition(), (Vector2{330, 0}));
    for (auto& [name, o] : w.objects)
        if (!o->transform()->parent()) o->Destroy();
}

}  // namespace
