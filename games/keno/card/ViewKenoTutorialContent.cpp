/*
 * Ties the four tutorial bubbles to the names Step_1 to Step_4, so that a field table can fill
 * them and the assignment check can name the one it looks at.
 */
#include "games/keno/card/ViewKenoTutorialContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Keno {

namespace {
// The registration happens as this constant is initialized, so no function has to call it.
const bool s_Registered =
    Engine::ComponentRegistry::Register<ViewKenoTutorialContent, Lotto::UI::BaseLottoUGUIContent>(
        "Vexlo.Keno.ViewKenoTutorialContent");
}

void ViewKenoTutorialContent::DescribeFields(Engine::FieldTable<ViewKenoTutorialContent>& f) {
    f.Field("Step_1", &ViewKenoTutorialContent::Step_1);
    f.Field("Step_2", &ViewKenoTutorialContent::Step_2);
    f.Field("Step_3", &ViewKenoTutorialContent::Step_3);
    f.Field("Step_4", &ViewKenoTutorialContent::Step_4);
}

void ViewKenoTutorialContent::AssertEditorAssignments() {
    AssertAssigned(Step_1, "Step_1");
    AssertAssigned(Step_2, "Step_2");
    AssertAssigned(Step_3, "Step_3");
    AssertAssigned(Step_4, "Step_4");
}

}  // namespace Vexlo::Keno
