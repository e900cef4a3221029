/*
 * Registers the app menu's layout, names its parts in the engine's field table and checks that the
 * main ones are assigned.
 */
#include "shell/appmenu/ViewAppMenuContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/InvisibleButton.h"

namespace Vexlo::Lotto::AppMenu {

namespace {
const bool s_Registered = Engine::ComponentRegistry::Register<ViewAppMenuContent, UI::BaseLottoUGUIContent>(
    "Vexlo.Lotto.AppMenu.ViewAppMenuContent");
}

void ViewAppMenuContent::DescribeFields(Engine::FieldTable<ViewAppMenuContent>& f) {
    f.Field("CloseBtn", &ViewAppMenuContent::CloseBtn);
    f.Field("CellContainer", &ViewAppMenuContent::CellContainer);
    f.Field("MenuContainer", &ViewAppMenuContent::MenuContainer);
    f.Field("UsernameTxt", &ViewAppMenuContent::UsernameTxt);
    f.Field("CellScrollRect", &ViewAppMenuContent::CellScrollRect);
}

// ViewAppMenuController uses CellContainer and MenuContainer without a null check once the layout
// has loaded, so a layout must assign both. It tests CloseBtn and UsernameTxt for null before use.
void ViewAppMenuContent::AssertEditorAssignments() {
    AssertAssigned(CloseBtn, "CloseBtn");
    AssertAssigned(CellContainer, "CellContainer");
    AssertAssigned(MenuContainer, "MenuContainer");
    AssertAssigned(UsernameTxt, "UsernameTxt");
}

}  // namespace Vexlo::Lotto::AppMenu
