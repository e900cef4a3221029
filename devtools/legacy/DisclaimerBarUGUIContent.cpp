/*
 * Registers the disclaimer bar's component type by its full name, ties its three members to the
 * field names used in the layout, and asserts that they have been assigned.
 */
#include "devtools/legacy/DisclaimerBarUGUIContent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Vexlo::Lotto::UI {

namespace {
// Runs during static initialisation; the bool merely gives the call a place at namespace scope.
const bool s_Registered = Engine::ComponentRegistry::Register<DisclaimerBarUGUIContent, BaseLottoUGUIContent>(
    "Vexlo.Lotto.UI.DisclaimerBarUGUIContent");
}

void DisclaimerBarUGUIContent::DescribeFields(Engine::FieldTable<DisclaimerBarUGUIContent>& f) {
    f.Field("Visuals", &DisclaimerBarUGUIContent::Visuals);
    f.Field("Background", &DisclaimerBarUGUIContent::Background);
    f.Field("DisclaimerLbl", &DisclaimerBarUGUIContent::DisclaimerLbl);
}

void DisclaimerBarUGUIContent::AssertEditorAssignments() {
    AssertAssigned(Visuals, "Visuals");
    AssertAssigned(Background, "Background");
    AssertAssigned(DisclaimerLbl, "DisclaimerLbl");
}

}  // namespace Vexlo::Lotto::UI
