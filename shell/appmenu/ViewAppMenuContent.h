#pragma once

#include <memory>

#include "shell/screens/BaseLottoUGUIContent.h"

namespace Engine {
template <typename T>
class FieldTable;
}
namespace Engine::UI {
class Label;
class RectTransform;
class ScrollRect;
}  // namespace Engine::UI
namespace Tarsil::UGUI {
class InvisibleButton;
}

namespace Vexlo::Lotto::AppMenu {

// The app menu's layout: the sliding panel with the player's name and the cell list, and the
// close area beside it.
class ViewAppMenuContent : public UI::BaseLottoUGUIContent {
public:
    static void DescribeFields(Engine::FieldTable<ViewAppMenuContent>& fields);

    std::shared_ptr<Tarsil::UGUI::InvisibleButton> CloseBtn;
    std::shared_ptr<Engine::UI::RectTransform> CellContainer;
    std::shared_ptr<Engine::UI::RectTransform> MenuContainer;
    std::shared_ptr<Engine::UI::Label> UsernameTxt;
    // The vertical scroll area the cells sit in.
    std::shared_ptr<Engine::UI::ScrollRect> CellScrollRect;

protected:
    void AssertEditorAssignments() override;
};

}  // namespace Vexlo::Lotto::AppMenu
