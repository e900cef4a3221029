#pragma once

#include <memory>

namespace Engine {
class Texture2D;
}

namespace Vexlo::Lotto::CheckMyNumbers {

class CheckMyNumbersMenuItemData;

// A menu item with its wide tile image (none when it has no image path).
class ScrollerData {
public:
    std::shared_ptr<Engine::Texture2D> TileIcon;
    std::shared_ptr<CheckMyNumbersMenuItemData> MenuItemData;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
