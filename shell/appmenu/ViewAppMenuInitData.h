#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Vexlo::Lotto::AppMenu {

class AppMenuItemVO;

// What the app menu is created with: the name at its top and its top-level items (or none).
class ViewAppMenuInitData {
public:
    std::string Username;
    std::shared_ptr<std::vector<std::shared_ptr<AppMenuItemVO>>> MenuItems;
};

}  // namespace Vexlo::Lotto::AppMenu
