/*
 * Lets a menu item be put together in one expression, by passing it through static setters that
 * change it in place and return it. The item must not be null, since every setter dereferences it
 * unchecked.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "shell/appmenu/AppMenuItemVO.h"

namespace Vexlo::Lotto::AppMenu {

// Chainable setters of menu items: each takes the item and hands the same item back.
class AppMenuItemVOExtensions {
public:
    AppMenuItemVOExtensions() = delete;

    // T is deduced from the argument, so an item of a derived type comes back as that type and the
    // chain keeps its extra members.
    template <typename T>
    static std::shared_ptr<T> SetLabel(std::shared_ptr<T> item, const std::string& label) {
        item->Label = label;
        return item;
    }
    template <typename T>
    static std::shared_ptr<T> SetPrefab(std::shared_ptr<T> item, const std::string& prefab) {
        item->Prefab = prefab;
        return item;
    }
    template <typename T>
    static std::shared_ptr<T> SetCallback(std::shared_ptr<T> item, AppMenuItemVO::CallbackType callback) {
        item->Callback = std::move(callback);
        return item;
    }
    template <typename T>
    static std::shared_ptr<T> SetChildren(std::shared_ptr<T> item,
                                          std::shared_ptr<AppMenuItemVO::ItemList> children) {
        // Replaces the previous list and shares the given one: a child added later through this
        // item is seen by every other holder of that list.
        item->Children = std::move(children);
        return item;
    }
    // Needs a children list (SetChildren, or Create with children).
    template <typename T>
    static std::shared_ptr<T> AddChild(std::shared_ptr<T> item, std::shared_ptr<AppMenuItemVO> child) {
        RequireChildren(*item);
        item->Children->push_back(std::move(child));
        return item;
    }
    template <typename T>
    static std::shared_ptr<T> AddChildren(std::shared_ptr<T> item, const AppMenuItemVO::ItemList& children) {
        RequireChildren(*item);
        // Appends the pointers in their given order, after the existing children. The items
        // themselves are shared, not cloned.
        item->Children->insert(item->Children->end(), children.begin(), children.end());
        return item;
    }
    template <typename T>
    static std::shared_ptr<T> SetScale(std::shared_ptr<T> item, float scale) {
        // A plain field: unlike SetIsSelected, setting it notifies no cell, so set it before the
        // item is shown.
        item->Scale = scale;
        return item;
    }
    template <typename T>
    static std::shared_ptr<T> SetShowDivider(std::shared_ptr<T> item, bool showDivider) {
        item->ShowDivider = showDivider;
        return item;
    }
    template <typename T>
    static std::shared_ptr<T> SetIsSelected(std::shared_ptr<T> item, bool isSelected) {
        // Goes through the item's own setter, so a bound cell is notified.
        item->SetIsSelected(isSelected);
        return item;
    }

private:
    static void RequireChildren(const AppMenuItemVO& item) {
        // Only a missing list is refused. An empty one passes, although HasChildren is false for
        // it, which is what allows the first child to be added.
        if (!item.Children)
            throw std::logic_error("[AppMenuItemVO] " + item.ToString() + " has no children list");
    }
};

}  // namespace Vexlo::Lotto::AppMenu
