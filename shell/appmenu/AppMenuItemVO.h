#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::AppMenu {

// One entry of the app menu: what its cell shows, which cell layout shows it, what a click runs,
// its children (a drop-down under the cell) and its on/off state. A data record for its
// property-change bindings only: it reads and writes no keys.
class AppMenuItemVO : public Tarsil::Data::TAbstractDataVO {
public:
    using ItemList = std::vector<std::shared_ptr<AppMenuItemVO>>;
    // Runs after a click has flipped the selection; the item is its argument. Callers bind it to
    // their owner.
    using CallbackType = std::function<void(const std::shared_ptr<AppMenuItemVO>&)>;

    static constexpr char IS_SELECTED[] = "IsSelected";
    // The cell layouts of the app's menu: a top-level item, a parent with a drop-down, a child
    // item and a child on/off toggle.
    static constexpr char PREFAB_ITEM[] = "AppMenuCellItem_TProc.prefab";
    static constexpr char PREFAB_PARENT[] = "AppMenuCellParent_TProc.prefab";
    static constexpr char PREFAB_CHILD[] = "AppMenuCellChild_TProc.prefab";
    static constexpr char PREFAB_CHILD_TOGGLE[] = "AppMenuCellChildToggle_TProc.prefab";

    static std::shared_ptr<AppMenuItemVO> Create();
    static std::shared_ptr<AppMenuItemVO> Create(const std::string& label, const std::string& prefab);
    static std::shared_ptr<AppMenuItemVO> Create(const std::string& label, const std::string& prefab,
                                                 CallbackType callback);
    static std::shared_ptr<AppMenuItemVO> Create(const std::string& label, const std::string& prefab,
                                                 std::shared_ptr<ItemList> children);

    // Layout asset of the item's cell.
    std::string Prefab;
    std::string Label;
    bool ShowDivider = true;
    // Factor on the cell's height (and on the label's font size for the clickable kinds).
    float Scale = 1.0f;
    // None, or the list itself that the caller gave (shared, not copied).
    std::shared_ptr<ItemList> Children;
    CallbackType Callback;

    bool IsSelected() const { return m_IsSelected; }
    // Notifies the bound cell every time, also when the value stays the same.
    void SetIsSelected(bool value);
    bool HasChildren() const { return Children && !Children->empty(); }

    std::string ToString() const { return "[AppMenuItemVO: Label=" + Label + "]"; }

private:
    bool m_IsSelected = false;
};

}  // namespace Vexlo::Lotto::AppMenu
