/*
 * Checks the menu item record by itself, without a menu or cells: the values the Create overloads
 * start from, the notice sent when the selection is set, and the chained extension helpers. A
 * helper changes the record it is given and hands it back, so calls can be nested. A children list
 * is shared with the caller by pointer, and several checks rest on that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/data/BindingEventArgs.h"
#include "shell/appmenu/AppMenuItemVO.h"
#include "shell/appmenu/AppMenuItemVOExtensions.h"

using Vexlo::Lotto::AppMenu::AppMenuItemVO;
using Vexlo::Lotto::AppMenu::AppMenuItemVOExtensions;

namespace {

class AppMenuItemVOTest : public Engine::Testing::EngineTest {};

TEST_F(AppMenuItemVOTest, EveryCreateStartsFromTheCreationValues) {
    int calls = 0;
    // Left empty on purpose: the record has a list, yet HasChildren is still false.
    const auto children = std::make_shared<AppMenuItemVO::ItemList>();
    struct Case {
        const char* name;
        std::shared_ptr<AppMenuItemVO> item;
        std::string label, prefab;
        bool callback, children;
    };
    for (const Case& c : {
             Case{"empty", AppMenuItemVO::Create(), "", "", false, false},
             Case{"label and layout", AppMenuItemVO::Create("L", "P"), "L", "P", false, false},
             Case{"callback", AppMenuItemVO::Create("L", "P", [&calls](const auto&) { ++calls; }), "L", "P",
                  true, false},
             Case{"children", AppMenuItemVO::Create("L", "P", children), "L", "P", false, true},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.item->Label, c.label);
        EXPECT_EQ(c.item->Prefab, c.prefab);
        EXPECT_TRUE(c.item->ShowDivider);
        EXPECT_FLOAT_EQ(c.item->Scale, 1.0f);
        EXPECT_FALSE(c.item->IsSelected());
        EXPECT_FALSE(c.item->HasChildren()) << "an empty children list has none";
        EXPECT_EQ(static_cast<bool>(c.item->Callback), c.callback);
        // Compares pointers, so the record must hold this very list. In the cases created without
        // one, Children must differ from it.
        EXPECT_EQ(c.item->Children == children, c.children);
        EXPECT_EQ(c.item->ToString(), "[AppMenuItemVO: Label=" + c.label + "]");
        if (c.item->Callback) c.item->Callback(c.item);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(AppMenuItemVOTest, SettingTheSelectionNotifiesEveryTimeAlsoWithoutAChange) {
    auto item = AppMenuItemVO::Create();
    std::vector<std::string> notices;
    item->Bindings()->OnPropertyChanged.Add(
        [&](Engine::Object* sender, const Tarsil::Data::BindingEventArgs& e) {
            EXPECT_EQ(sender, item.get());
            // Reads the record while the notice is being delivered, so the new value has to be
            // stored before the event is raised.
            notices.push_back(e.PropertyName() + "=" + (item->IsSelected() ? "true" : "false"));
        });
    // A new record is unselected, so this sets false over false and must still give the first
    // notice. The last call does the same with true.
    item->SetIsSelected(false);
    AppMenuItemVOExtensions::SetIsSelected(item, true);
    item->SetIsSelected(true);
    EXPECT_EQ(notices, (std::vector<std::string>{"IsSelected=false", "IsSelected=true", "IsSelected=true"}));
    item->Dispose();
}

TEST_F(AppMenuItemVOTest, TheExtensionsChainAndAddToTheCallersOwnChildrenList) {
    auto list = std::make_shared<AppMenuItemVO::ItemList>();
    auto a = AppMenuItemVO::Create("a", "P"), b = AppMenuItemVO::Create("b", "P"),
         c = AppMenuItemVO::Create("c", "P");
    // Runs from the inside out: label, layout, list, then a, then b and c, then scale and divider.
    // SetChildren has to come before AddChild, which throws std::logic_error on a record that has
    // no list.
    auto item = AppMenuItemVOExtensions::SetShowDivider(
        AppMenuItemVOExtensions::SetScale(
            AppMenuItemVOExtensions::AddChildren(
                AppMenuItemVOExtensions::AddChild(
                    AppMenuItemVOExtensions::SetChildren(
                        AppMenuItemVOExtensions::SetPrefab(
                            AppMenuItemVOExtensions::SetLabel(AppMenuItemVO::Create(), "X"), "Q"),
                        list),
                    a),
                {b, c}),
            0.5f),
        false);
    EXPECT_EQ(item->Label, "X");
    EXPECT_EQ(item->Prefab, "Q");
    EXPECT_EQ(item->Children, list) << "the list itself, not a copy";
    EXPECT_EQ(*list, (AppMenuItemVO::ItemList{a, b, c}));
    EXPECT_TRUE(item->HasChildren());
    EXPECT_FLOAT_EQ(item->Scale, 0.5f);
    EXPECT_FALSE(item->ShowDivider);
    EXPECT_THROW(AppMenuItemVOExtensions::AddChild(AppMenuItemVO::Create(), a), std::logic_error)
        << "a child needs a children list";
}

}  // namespace
