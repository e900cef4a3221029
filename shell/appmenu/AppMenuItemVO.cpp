/*
 * Creates menu items through overloads that build on one another, and announces selection changes
 * to whoever follows the item.
 */
#include "shell/appmenu/AppMenuItemVO.h"

namespace Vexlo::Lotto::AppMenu {

std::shared_ptr<AppMenuItemVO> AppMenuItemVO::Create() {
    return Make<AppMenuItemVO>();
}

std::shared_ptr<AppMenuItemVO> AppMenuItemVO::Create(const std::string& label, const std::string& prefab) {
    auto item = Create();
    item->Label = label;
    item->Prefab = prefab;
    return item;
}

std::shared_ptr<AppMenuItemVO> AppMenuItemVO::Create(const std::string& label, const std::string& prefab,
                                                     CallbackType callback) {
    auto item = Create(label, prefab);
    // Stored only; making an item never runs its callback.
    item->Callback = std::move(callback);
    return item;
}

std::shared_ptr<AppMenuItemVO> AppMenuItemVO::Create(const std::string& label, const std::string& prefab,
                                                     std::shared_ptr<ItemList> children) {
    auto item = Create(label, prefab);
    item->Children = std::move(children);
    return item;
}

void AppMenuItemVO::SetIsSelected(bool value) {
    // Stored before the dispatch, so a listener that asks IsSelected gets the new value. Without
    // bindings the change is silent. The callback is not run from here; a click does that.
    m_IsSelected = value;
    if (auto bindings = Bindings()) bindings->Dispatch(IS_SELECTED);
}

}  // namespace Vexlo::Lotto::AppMenu
