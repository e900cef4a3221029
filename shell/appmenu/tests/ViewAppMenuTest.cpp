/*
 * Drives a loaded app menu through its controller and through taps, and checks the slide of the
 * panel, the cells made from the records, the toggles and drop-downs, and the click tracking. Open
 * fills the init data, creates the controller, hands it to the screen manager and waits for the
 * layout. The menu normally loads hidden, so a test then calls Show or ShowInstant itself. Advance
 * moves time on, which lets positions be checked at chosen moments of an animation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devserver/GameServer.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/UIDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/InvisibleButton.h"
#include "shell/appmenu/AbstractAppMenuCell.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/AppMenuItemVOExtensions.h"
#include "shell/appmenu/AppMenuToggle.h"
#include "shell/appmenu/ClickableAppMenuCell.h"
#include "shell/appmenu/ClickableArrowAppMenuCell.h"
#include "shell/appmenu/ToggleAppMenuCell.h"
#include "shell/appmenu/ViewAppMenuContent.h"
#include "shell/appmenu/ViewAppMenuController.h"
#include "shell/appmenu/ViewAppMenuInitData.h"
#include "shell/appmenu/tests/AppMenuTestSupport.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using namespace Vexlo::Lotto::AppMenu;
using AppMenuTesting::Tracked;
using AppMenuTesting::TrackingRecorder;

namespace {

// The colours come out of a blend over time, so the channels are compared with a small tolerance.
void ExpectColorNear(const Engine::Color& actual, const Engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

std::shared_ptr<AppMenuItemVO> Item(const std::string& label) {
    return AppMenuItemVO::Create(label, AppMenuItemVO::PREFAB_ITEM);
}

// Keeps the opened menu and the event recorder. TearDown clears a menu that is still alive, so a
// test may end with it showing.
class ViewAppMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Comes after the base setup because the recorder puts its manager on the app context.
        tracking.Start();
    }
    void TearDown() override {
        // A menu that is still alive is cleared from its group and given two frames to go, before
        // the recorder and the base class are taken down.
        if (menu && !menu->IsDisposed()) {
            Manager()->Clear("UGUI APP MENU");
            Frames(2);
        }
        menu.reset();
        tracking.Stop();
        // Multi-touch is a setting of the whole engine and a test may leave it off, so it is
        // switched on again for the next one.
        Engine::Input::SetMultiTouchEnabled(true);
        ScreenTest::TearDown();
    }
    // A menu with the items, shown in its group and loaded; played in unless asked not to wait.
    std::shared_ptr<ViewAppMenuController> Open(std::vector<std::shared_ptr<AppMenuItemVO>> items,
                                                bool showFirst = false) {
        auto data = std::make_shared<ViewAppMenuInitData>();
        data->Username = "Pat";
        data->MenuItems = std::make_shared<std::vector<std::shared_ptr<AppMenuItemVO>>>(std::move(items));
        menu = Make<ViewAppMenuController>(data);
        if (showFirst) menu->Show();
        // This Show belongs to the screen manager and brings the menu into its group. It is not
        // the menu's own Show, which slides the panel in.
        Manager()->Show(menu, false);
        WaitLoaded(menu);
        Frames(2);
        return menu;
    }
    // Runs from -780, where the panel is fully out to the left, to 0, where it is fully in.
    float PanelX() const { return menu->Content()->MenuContainer->anchoredPosition().x; }
    bool ContentActive() const { return menu->Content()->SceneObject()->activeSelf(); }
    // Walks the scene objects and not the controller's lists, so the two can be checked against
    // each other. Objects without a cell and cells already destroyed are left out. Cells in a
    // drop-down hang in their parent's container and are not listed either.
    std::vector<std::string> CellLabels() const {
        std::vector<std::string> labels;
        const auto& container = menu->Content()->CellContainer;
        for (size_t i = 0; i < container->childCount(); ++i)
            if (auto cell = container->GetChild(i)->sceneObject()->GetComponent<AbstractAppMenuCell>();
                cell && !cell->sceneObject()->IsDestroyed())
                labels.push_back(cell->Data()->Label);
        return labels;
    }
    static void Click(const std::shared_ptr<AbstractAppMenuCell>& cell) {
        Engine::Testing::UIDriver::Tap(*cell->SceneObject());
    }

    TrackingRecorder tracking;
    std::shared_ptr<ViewAppMenuController> menu;
};

TEST_F(ViewAppMenuTest, SlidesInAndOutOverSixTenthsOfASecondWithTheOutExponentialEase) {
    Open({Item("A")});
    EXPECT_FLOAT_EQ(PanelX(), -780.0f);
    EXPECT_FALSE(ContentActive());

    menu->Show();
    // Half of the 0.6 seconds. 780 / 32 is about 24.4, so the panel should stand near -24.4.
    Advance(0.3);
    // Out-exponential: at half the time the panel is within 1/32 of the way from its end.
    EXPECT_NEAR(PanelX(), -780.0f / 32.0f, 2.0f);
    EXPECT_TRUE(ContentActive());
    // Together with the 0.3 above this passes 0.6 seconds, so the slide is over and the end
    // position can be compared exactly.
    Advance(0.31);
    EXPECT_FLOAT_EQ(PanelX(), 0.0f);

    menu->Hide();
    EXPECT_FALSE(menu->IsShowing());
    Advance(0.3);
    // The same ease seen from the other end: at half time the panel is about 24.4 short of -780,
    // near -755.6.
    EXPECT_NEAR(PanelX(), -780.0f + 780.0f / 32.0f, 2.0f);
    EXPECT_TRUE(ContentActive()) << "switched off only when the slide ends";
    Advance(0.31);
    EXPECT_FLOAT_EQ(PanelX(), -780.0f);
    EXPECT_FALSE(ContentActive());

    // The instant calls place the panel and switch the content at once; no frame is run before the
    // checks.
    menu->ShowInstant();
    EXPECT_FLOAT_EQ(PanelX(), 0.0f);
    EXPECT_TRUE(ContentActive());
    menu->HideInstant();
    EXPECT_FLOAT_EQ(PanelX(), -780.0f);
    EXPECT_FALSE(ContentActive());
}

TEST_F(ViewAppMenuTest, ShowTwiceStartsOneSlideAndHideMidwaySlidesBackFromWhereThePanelStands) {
    Open({Item("A")});
    menu->Show();
    Advance(0.1);
    // A repeated Show must leave the running slide alone: 0.2 seconds in, the panel still has to
    // be strictly between its two ends.
    menu->Show();
    Advance(0.1);
    const float midway = PanelX();
    EXPECT_GT(midway, -780.0f);
    EXPECT_LT(midway, 0.0f);
    menu->Hide();
    // One frame is enough to see where the new slide begins. Finishing the show slide first would
    // put the panel to the right of midway, and starting over would put it at -780; the two bounds
    // below catch one each.
    Frames(1);
    EXPECT_LE(PanelX(), midway) << "no jump to the end of the show slide";
    EXPECT_GT(PanelX(), -780.0f) << "no jump to the start";
    // Longer than a full slide, so the panel has arrived wherever it turned round.
    Advance(0.7);
    EXPECT_FLOAT_EQ(PanelX(), -780.0f);
}

TEST_F(ViewAppMenuTest, ShownBeforeItsLayoutLoadsItComesUpShownWithoutASlide) {
    // Set on first, so the test can see that the early Show leaves it on and that it goes off only
    // once the layout is there.
    Engine::Input::SetMultiTouchEnabled(true);
    // The data gets no user name and no item list, so a null MenuItems and an empty name have to
    // load as well.
    auto data = std::make_shared<ViewAppMenuInitData>();
    menu = Make<ViewAppMenuController>(data);
    menu->Show();
    EXPECT_TRUE(menu->IsShowing());
    EXPECT_TRUE(Engine::Input::multiTouchEnabled()) << "nothing else happens before the layout";
    Manager()->Show(menu, false);
    WaitLoaded(menu);
    EXPECT_FLOAT_EQ(PanelX(), 0.0f);
    EXPECT_TRUE(ContentActive());
    EXPECT_FALSE(Engine::Input::multiTouchEnabled());
    EXPECT_EQ(menu->Content()->UsernameTxt->text(), "");
}

TEST_F(ViewAppMenuTest, HidingGivesTheEngineBackItsOwnMultiTouchSetting) {
    // Both values are needed: a menu that just switched multi-touch on when hiding would pass with
    // true alone.
    for (bool engineSetting : {true, false}) {
        SCOPED_TRACE(engineSetting);
        Engine::Input::SetMultiTouchEnabled(engineSetting);
        Open({Item("A")});
        EXPECT_EQ(Engine::Input::multiTouchEnabled(), engineSetting) << "loading hidden leaves it alone";
        // The second round makes sure the setting is taken down again at the next show and still
        // given back correctly.
        for (int round = 0; round < 2; ++round) {
            menu->Show();
            EXPECT_FALSE(Engine::Input::multiTouchEnabled());
            menu->Hide();
            EXPECT_EQ(Engine::Input::multiTouchEnabled(), engineSetting) << "restored at once";
            menu->ShowInstant();
            // The second call finds multi-touch already switched off by the menu itself. Were that
            // remembered as the engine's setting, hiding would leave it off where it had been on.
            menu->ShowInstant();
            EXPECT_FALSE(Engine::Input::multiTouchEnabled());
            menu->HideInstant();
            EXPECT_EQ(Engine::Input::multiTouchEnabled(), engineSetting);
        }
        menu->Show();
        // Cleared with no Hide before it, so the setting has to come back as part of the menu
        // going away.
        Manager()->Clear("UGUI APP MENU");
        Frames(2);
        EXPECT_TRUE(menu->IsDisposed());
        EXPECT_EQ(Engine::Input::multiTouchEnabled(), engineSetting)
            << "a menu gone while shown gives it back";
    }
}

TEST_F(ViewAppMenuTest, AddInsertAndRemoveKeepRecordsAndCellsInStep) {
    auto a = Item("A"), b = Item("B"), c = Item("C"), d = Item("D"), x = Item("X");
    Open({a, b, c});
    EXPECT_EQ(CellLabels(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(menu->Content()->UsernameTxt->text(), "Pat");

    menu->AddItem(b);
    EXPECT_EQ(menu->MenuItemVOs().size(), 3u) << "a record already in changes nothing";
    // D goes in at index 2, ahead of C. A is already in the menu, so the next call neither moves
    // nor repeats it, and the order becomes A, B, D, C.
    menu->AddItemAt(2, d);
    menu->AddItemAt(0, a);
    Frames(1);
    EXPECT_EQ(CellLabels(), (std::vector<std::string>{"A", "B", "D", "C"}));
    EXPECT_EQ(menu->MenuItemVOs()[2], d);
    EXPECT_TRUE(menu->HasItem("D"));
    EXPECT_FALSE(menu->HasItem("d")) << "ordinal comparison";

    // X was never added, and null is no record; both calls must leave the four records as they
    // are.
    menu->RemoveItem(x);
    menu->RemoveItem(nullptr);
    EXPECT_EQ(menu->MenuItemVOs().size(), 4u);
    // Taking B out of A, B, D, C leaves A, D, C; index 0 is then A, which leaves D, C.
    menu->RemoveItem(b);
    menu->RemoveItemAt(0);
    Frames(1);
    EXPECT_EQ(CellLabels(), (std::vector<std::string>{"D", "C"}));
    EXPECT_EQ(menu->CellFor(b), nullptr);
    EXPECT_EQ(menu->CellCount(), 2u);

    // Removing a range drops the records and leaves their cells until they are destroyed.
    menu->RemoveItems(0, 5);
    Frames(1);
    // The range asked for five records where two were left. It takes those two and does not fail
    // on the rest.
    EXPECT_TRUE(menu->MenuItemVOs().empty());
    EXPECT_EQ(CellLabels(), (std::vector<std::string>{"D", "C"}));
    // The cells are found by record, even though the menu itself no longer lists these records.
    menu->DestroyCells({c, d});
    Frames(1);
    EXPECT_TRUE(CellLabels().empty());
    EXPECT_EQ(menu->CellCount(), 0u);
}

TEST_F(ViewAppMenuTest, ChildrenNeedAParentCellOtherwiseTheErrorIsLoggedAndTheyGetNoCells) {
    auto child = Item("Child");
    auto plain =
        AppMenuItemVO::Create("Plain", AppMenuItemVO::PREFAB_ITEM,
                              std::make_shared<AppMenuItemVO::ItemList>(AppMenuItemVO::ItemList{child}));
    // Taken before the menu opens, so the one extra error is known to come from building this
    // item.
    const int errorsBefore = ErrorLines();
    // The plain layout has no place for children. The item still gets its own cell, so one wrong
    // record does not cost the menu its entry.
    Open({plain});
    EXPECT_EQ(ErrorLines(), errorsBefore + 1);
    EXPECT_NE(std::dynamic_pointer_cast<ClickableAppMenuCell>(menu->CellFor(plain)), nullptr);
    EXPECT_EQ(menu->CellFor(child), nullptr);

    // A toggle inside a parent inside a parent: adding the outermost record has to create the
    // cells of both levels below it.
    auto grandchild = AppMenuItemVO::Create("Toggle", AppMenuItemVO::PREFAB_CHILD_TOGGLE);
    auto nested =
        AppMenuItemVO::Create("Nested", AppMenuItemVO::PREFAB_PARENT,
                              std::make_shared<AppMenuItemVO::ItemList>(AppMenuItemVO::ItemList{grandchild}));
    auto parent =
        AppMenuItemVO::Create("Parent", AppMenuItemVO::PREFAB_PARENT,
                              std::make_shared<AppMenuItemVO::ItemList>(AppMenuItemVO::ItemList{nested}));
    menu->AddItem(parent);
    auto parentCell = std::dynamic_pointer_cast<ClickableArrowAppMenuCell>(menu->CellFor(parent));
    ASSERT_NE(parentCell, nullptr);
    auto nestedCell = menu->CellFor(nested);
    ASSERT_NE(nestedCell, nullptr);
    // A child's cell hangs in the container of its parent cell and not directly in the menu, so it
    // folds away with the drop-down.
    EXPECT_EQ(nestedCell->transform()->parent(), parentCell->ChildContainer());
    EXPECT_NE(std::dynamic_pointer_cast<ToggleAppMenuCell>(menu->CellFor(grandchild)), nullptr);
}

TEST_F(ViewAppMenuTest, ClickingAToggleFlipsItRunsTheCallbackThenTracksTheClick) {
    std::vector<std::string> order;
    auto toggle = AppMenuItemVO::Create("CP_APP_MUSIC", AppMenuItemVO::PREFAB_CHILD_TOGGLE);
    AppMenuItemVOExtensions::SetIsSelected(toggle, true);
    // Runs in the middle of the click and writes down what it finds: the selection already flipped
    // and no event tracked yet. That pins the order to flip, callback, tracking.
    toggle->Callback = [&](const std::shared_ptr<AppMenuItemVO>& item) {
        order.push_back(std::string("callback sees ") + (item->IsSelected() ? "on" : "off") + ", tracked " +
                        std::to_string(tracking.Named(ViewAppMenuController::TRACK_CELL_CLICK).size()));
    };
    Open({toggle});
    auto cell = std::dynamic_pointer_cast<ToggleAppMenuCell>(menu->CellFor(toggle));
    ASSERT_NE(cell, nullptr);
    // Gives the handle time to come to rest at its on position. On is 29.5 to the right and off is
    // 29.5 to the left.
    Advance(0.3);
    EXPECT_FLOAT_EQ(cell->Toggle->Handle->anchoredPosition().x, 29.5f);
    EXPECT_EQ(cell->ToggleTxt->text(), "ON");
    // The panel has to be in before a cell can be tapped, and showing it at once saves waiting for
    // the slide.
    menu->ShowInstant();
    Frames(1);

    Click(cell);
    EXPECT_FALSE(toggle->IsSelected());
    EXPECT_EQ(order, (std::vector<std::string>{"callback sees off, tracked 0"}));
    EXPECT_EQ(tracking.Named(ViewAppMenuController::TRACK_CELL_CLICK),
              (std::vector<Tracked>{{"MAINMENU_HAMBURGER_TAP", {{"Name", "CP_APP_MUSIC"}}}}));
    // The text and the state follow the click immediately; the handle and the colours need the
    // quarter second that comes next.
    EXPECT_EQ(cell->ToggleTxt->text(), "OFF");
    EXPECT_FALSE(cell->Toggle->IsOn());
    Advance(0.25);
    EXPECT_FLOAT_EQ(cell->Toggle->Handle->anchoredPosition().x, -29.5f);
    ExpectColorNear(cell->Toggle->HandleImg->color(), cell->Toggle->DisabledColor);
    ExpectColorNear(cell->Toggle->ToggleImg->color(), cell->Toggle->DisabledColor);

    Click(cell);
    Advance(0.25);
    EXPECT_TRUE(toggle->IsSelected());
    EXPECT_FLOAT_EQ(cell->Toggle->Handle->anchoredPosition().x, 29.5f);
    ExpectColorNear(cell->Toggle->HandleImg->color(), cell->Toggle->EnabledColor);
    EXPECT_NE(cell->Toggle->EnabledColor, cell->Toggle->DisabledColor);
    EXPECT_EQ(tracking.Named(ViewAppMenuController::TRACK_CELL_CLICK).size(), 2u);
}

TEST_F(ViewAppMenuTest, ClickingAParentOpensItsDropDownAndTurnsItsArrowThenClosesItAgain) {
    auto children = std::make_shared<AppMenuItemVO::ItemList>();
    for (const char* label : {"One", "Two", "Three"})
        children->push_back(AppMenuItemVO::Create(label, AppMenuItemVO::PREFAB_CHILD));
    auto parent = AppMenuItemVO::Create("CP_APP_MENU_SETTINGS", AppMenuItemVO::PREFAB_PARENT, children);
    Open({parent});
    menu->ShowInstant();
    Frames(2);
    auto cell = std::dynamic_pointer_cast<ClickableArrowAppMenuCell>(menu->CellFor(parent));
    ASSERT_NE(cell, nullptr);
    // The height of the row without its drop-down. A closed cell asks for just this, an open one
    // for this plus the height of its children.
    const float own = cell->OriginalMinHeight();
    EXPECT_GT(own, 0.0f);
    EXPECT_FLOAT_EQ(cell->ChildMask()->sizeDelta().y, 0.0f);
    EXPECT_FLOAT_EQ(cell->LayoutElement()->minHeight(), own);
    // The container has its full height even while closed. What hides it is the mask, whose height
    // is 0 until the drop-down opens.
    const float childHeight = cell->ChildContainer()->rect().height;
    EXPECT_FLOAT_EQ(childHeight, 300.0f) << "three child cells of 100";

    // The row's background is tapped and not the cell as a whole, since the cell grows by 300 when
    // it is open.
    const auto row = cell->m_Background->sceneObject();
    Engine::Testing::UIDriver::Tap(*row);
    EXPECT_TRUE(parent->IsSelected());
    Advance(0.3);
    EXPECT_GT(cell->ChildMask()->sizeDelta().y, 0.0f);
    EXPECT_LT(cell->ChildMask()->sizeDelta().y, childHeight);
    Advance(0.31);
    EXPECT_FLOAT_EQ(cell->ChildMask()->sizeDelta().y, childHeight);
    EXPECT_FLOAT_EQ(cell->LayoutElement()->minHeight(), own + childHeight);
    // The angle is read back in the range from 0 to 360, so a turn of -90 shows as 270.
    EXPECT_NEAR(cell->m_Arrow->localEulerAngles().z, 270.0f, 0.01f) << "-90 degrees";

    Engine::Testing::UIDriver::Tap(*row);
    Advance(0.61);
    EXPECT_FALSE(parent->IsSelected());
    EXPECT_FLOAT_EQ(cell->ChildMask()->sizeDelta().y, 0.0f);
    EXPECT_FLOAT_EQ(cell->LayoutElement()->minHeight(), own);
    EXPECT_NEAR(std::fmod(cell->m_Arrow->localEulerAngles().z + 360.0f, 360.0f), 0.0f, 0.01f);
}

TEST_F(ViewAppMenuTest, TheRecordsScaleSetsTheCellHeightAndTheClickableKindsFontSize) {
    auto plain = AppMenuItemVOExtensions::SetScale(Item("Half"), 0.5f);
    auto parent = AppMenuItemVOExtensions::SetScale(
        AppMenuItemVO::Create("Parent", AppMenuItemVO::PREFAB_PARENT), 0.5f);
    auto toggle = AppMenuItemVOExtensions::SetScale(
        AppMenuItemVO::Create("Toggle", AppMenuItemVO::PREFAB_CHILD_TOGGLE), 0.5f);
    // Left at scale 1 as the measure for the plain cell. The parent and toggle cells are measured
    // against their own original height instead.
    auto whole = Item("Whole");
    Open({plain, parent, toggle, whole});
    auto wholeCell = std::dynamic_pointer_cast<ClickableAppMenuCell>(menu->CellFor(whole));
    auto plainCell = std::dynamic_pointer_cast<ClickableAppMenuCell>(menu->CellFor(plain));
    auto parentCell = std::dynamic_pointer_cast<ClickableArrowAppMenuCell>(menu->CellFor(parent));
    auto toggleCell = std::dynamic_pointer_cast<ToggleAppMenuCell>(menu->CellFor(toggle));
    ASSERT_TRUE(wholeCell && plainCell && parentCell && toggleCell);
    EXPECT_FLOAT_EQ(plainCell->LayoutElement()->minHeight(), wholeCell->LayoutElement()->minHeight() / 2);
    EXPECT_FLOAT_EQ(plainCell->LabelTxt->fontSize(), wholeCell->LabelTxt->fontSize() / 2);
    EXPECT_FLOAT_EQ(parentCell->LayoutElement()->minHeight(), parentCell->OriginalMinHeight() / 2)
        << "closed: its own height, halved";
    // The scale shrinks a parent's label along with its height, whereas for the toggle below it
    // changes the height alone.
    EXPECT_FLOAT_EQ(parentCell->m_LabelTxt->fontSize(), 20.0f);
    EXPECT_FLOAT_EQ(toggleCell->LayoutElement()->minHeight(), toggleCell->OriginalMinHeight() / 2);
    EXPECT_FLOAT_EQ(toggleCell->LabelTxt->fontSize(), 34.0f) << "a toggle keeps its font size";
}

TEST_F(ViewAppMenuTest, EveryCellIsTrackedAlsoOneAddedAfterThePlayIn) {
    auto early = Item("Early");
    Open({early});
    menu->ShowInstant();
    auto late = Item("CP_APP_MENU_REDEEM_TOKENS");
    int lateCalls = 0;
    late->Callback = [&lateCalls](const std::shared_ptr<AppMenuItemVO>&) { ++lateCalls; };
    // Goes in while the menu is already open, so tracking has to be hooked up for a cell when it
    // is made, not once for the cells present at the start.
    menu->AddItemAt(0, late);
    // The new cell pushes the early one down, so the layout gets time to settle before the taps.
    Frames(2);
    Click(menu->CellFor(early));
    Click(menu->CellFor(late));
    EXPECT_EQ(lateCalls, 1);
    // A click flips the selection of a plain item too, not just that of toggles and parents.
    EXPECT_TRUE(late->IsSelected());
    EXPECT_EQ(tracking.Named(ViewAppMenuController::TRACK_CELL_CLICK),
              (std::vector<Tracked>{{"MAINMENU_HAMBURGER_TAP", {{"Name", "Early"}}},
                                    {"MAINMENU_HAMBURGER_TAP", {{"Name", "CP_APP_MENU_REDEEM_TOKENS"}}}}));
}

TEST_F(ViewAppMenuTest, TheCloseAreaHidesTheMenu) {
    Open({Item("A")});
    menu->ShowInstant();
    Frames(1);
    // Beside the panel, at the screen's right edge.
    const Engine::Vector2 beside{static_cast<float>(Engine::Screen::width()) - 10.0f,
                                 static_cast<float>(Engine::Screen::height()) / 2.0f};
    // Looks first at what lies under the point, so the tap below is known to land on the close
    // area and not on something in front of it.
    auto hit = Engine::UI::EventSystem::ObjectAt(beside);
    ASSERT_TRUE(hit && hit->name() == "CloseArea");
    Engine::Testing::UIDriver::TapAt(beside);
    EXPECT_FALSE(menu->IsShowing());
    // The menu counts as hidden as soon as the tap is handled, but the panel still needs the whole
    // slide to leave.
    Advance(0.61);
    EXPECT_FLOAT_EQ(PanelX(), -780.0f);
}

}  // namespace
